/*
 * Decodes the lights into a local image and holds back their failure until the other load has
 * ended, so `maps` takes them last.
 */
#include "lights_beside.h"

#include "joining_thread.h"
#include "load_png.h"

#include <exception>
#include <utility>

namespace {

// Whether a load can run on a thread of its own: a page's WebAssembly has one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLoadsBeside = false;
#else
constexpr bool kLoadsBeside = true;
#endif

} // namespace

void LoadWithLightsBeside(const std::string& lightsPath, TFormOfTexture& maps, const std::function<void()>& loadOthers)
{
    Image24 lights;
    std::exception_ptr lightsFailure;
    const auto loadLights = [&] {
        // An exception leaving a thread's function would end the program, so it is kept for the
        // caller's thread.
        try {
            LoadPng(lightsPath, lights);
        } catch (...) {
            lightsFailure = std::current_exception();
        }
    };
    {
        // Joined at this block's end, even when loadOthers throws, so the thread never outlives
        // the locals it writes.
        JoiningThread lightsLoader;
        if constexpr (kLoadsBeside)
            lightsLoader = JoiningThread(loadLights);
        loadOthers();
        if (!lightsLoader.joinable())
            loadLights();
    }
    if (lightsFailure)
        std::rethrow_exception(lightsFailure);
    maps.setImageLights(std::move(lights));
}
