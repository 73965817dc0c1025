#include "still_pictures.h"

#include "clouds_box.h"
#include "joining_thread.h"
#include "load_png.h"
#include "picture_names.h"
#include "picture_path.h"
#include "view_background.h"

#include <exception>
#include <utility>

namespace {

Image24 Loaded(const std::string& path)
{
    Image24 picture;
    LoadPng(path, picture);
    return picture;
}

void LoadMaps(const std::string& programDir, bool clouds, TFormOfTexture& maps)
{
    maps.ImageTextura = Loaded(PicturePath(programDir, kDayMapName));
    if (clouds) {
        const std::string path = PicturePath(programDir, kCloudsMapName);
        maps.ImageHelp = Loaded(path);
        CheckCloudsSize(path, maps.ImageHelp, maps.ImageTextura);
    } else {
        maps.ImageHelp = maps.ImageTextura;
    }
}

// Whether a load can run on a thread of its own: a page's WebAssembly has one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLoadsBeside = false;
#else
constexpr bool kLoadsBeside = true;
#endif

} // namespace

StillPictures LoadStillPictures(const std::string& programDir, bool clouds, std::optional<ViewSize> wanted)
{
    StillPictures pictures;
    const std::string backgroundPath = PicturePath(programDir, kBackgroundOtherName);
    pictures.background = ViewBackgroundOf(backgroundPath, Loaded(backgroundPath), wanted);
    Image24 lights;
    std::exception_ptr lightsFailure;
    const auto loadLights = [&] {
        try {
            lights = Loaded(PicturePath(programDir, kLightsName));
        } catch (...) {
            lightsFailure = std::current_exception();
        }
    };
    {
        JoiningThread lightsLoader;
        if constexpr (kLoadsBeside)
            lightsLoader = JoiningThread(loadLights);
        LoadMaps(programDir, clouds, pictures.maps);
        if (!lightsLoader.joinable())
            loadLights();
    }
    if (lightsFailure)
        std::rethrow_exception(lightsFailure);
    pictures.maps.setImageLights(std::move(lights));
    return pictures;
}
