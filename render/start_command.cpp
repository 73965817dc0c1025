#include "start_command.h"

#include "clouds_box.h"
#include "compose_frame.h"
#include "compute_pixel_buffers.h"
#include "frame_loop.h"
#include "joining_thread.h"
#include "load_png.h"
#include "loading_round.h"
#include "picture_path.h"
#include "picture_names.h"
#include "read_parameters.h"

#include "globe_error.h"
#include "size_text.h"

#include <exception>
#include <utility>
#include <string>

namespace {

// The smallest background holds the frame region; the largest fills the buffers.
constexpr int kMinBackgroundWidth = kRegionRight + 1;
constexpr int kMinBackgroundHeight = kRegionBottom + 1;

void LoadDayMap(Globe& globe, Image24& image)
{
    globe.pictures.load(PicturePath(globe.ProgramDir, kDayMapName), image);
}

// Whether a load can run on a thread of its own: a page's WebAssembly has one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLoadsBeside = false;
#else
constexpr bool kLoadsBeside = true;
#endif

// The day map, then the map the frames sample (the day map again, or the
// clouds picture when the Clouds box is ticked), then the night lights; the
// lights are decoded on a thread of their own meanwhile where there is one,
// so that both cores decode. They replace the night lights only after both
// other loads worked, and a failure shows as it would one load after the
// other: the day map's first.
void LoadMaps(Globe& globe, bool cloudsTicked)
{
    TFormOfTexture& maps = globe.FormOfTexture;
    Image24 lights;
    std::exception_ptr lightsFailure;
    const auto loadLights = [&] {
        try {
            LoadPng(PicturePath(globe.ProgramDir, kLightsName), lights);
        } catch (...) {
            lightsFailure = std::current_exception();
        }
    };
    {
        JoiningThread lightsLoader;
        if constexpr (kLoadsBeside)
            lightsLoader = JoiningThread(loadLights);
        LoadDayMap(globe, maps.ImageTextura);
        LoadStartSampledMap(globe, cloudsTicked);
        if (!lightsLoader.joinable())
            loadLights();
    }
    if (lightsFailure)
        std::rethrow_exception(lightsFailure);
    maps.setImageLights(std::move(lights));
}

// The background as the view image takes it. A picture of a size the frame
// region and the buffers cannot take is refused.
Image32 BackgroundView(const std::string& path, const Image24& picture)
{
    const bool fits = picture.width() >= kMinBackgroundWidth && picture.width() <= kMaxColumns &&
                      picture.height() >= kMinBackgroundHeight && picture.height() <= kMaxRows;
    if (!fits)
        throw GlobeError("The background picture \"" + path + "\" is " + SizeText(picture.width(), picture.height()) +
                         " pixels; it must be between " + SizeText(kMinBackgroundWidth, kMinBackgroundHeight) +
                         " and " + SizeText(kMaxColumns, kMaxRows));
    return WithPaddingByte(picture);
}

// Loads the background into the view image, unless refused, and shows it.
void LoadBackground(Globe& globe, GlobeHost& host, const char* bareName)
{
    const std::string path = PicturePath(globe.ProgramDir, bareName);
    Image24 picture;
    globe.pictures.load(path, picture);
    Image32 view = BackgroundView(path, picture);
    globe.viewImage.swap(view);
    host.showFrame();
}

// The panel to the front and the background on screen: a Start's first sight.
void ShowBackground(Globe& globe, GlobeHost& host)
{
    globe.hand.viewGone(); // the background replaces the view a gesture could change
    host.bringPanelToFront();
    LoadBackground(globe, host, kBackgroundName);
}

// The rest of what a Start does before its frames.
void LoadAndCompute(Globe& globe, GlobeHost& host)
{
    SceneState& scene = globe.scene;
    LoadMaps(globe, host.cloudsTicked());
    ReadParameters(scene, host.parameterTexts());
    globe.runControl.beginRun();
    scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2, globe.viewImage.width(), globe.viewImage.height());
    LoadBackground(globe, host, kBackgroundOtherName); // the same file read again: the view image becomes the background
    globe.backdrop = globe.viewImage; // what a gesture's recompute starts the view image from
    host.picturesLoaded();
    scene.SetViewer(scene.ObsLongit, scene.ObsLatit, scene.ObsDist);
    scene.SetSunDirection();
    ComputePixelBuffers(globe);
}

// A Start clicked during the frame loop, served between two frames. The
// loop's event step has just run, so the early one is left out: a Stop
// clicked meanwhile is handled after the new run's first frame and ends it.
bool ServeStart(Globe& globe, GlobeHost& host)
{
    try {
        const LoadingRound loads;
        ShowBackground(globe, host);
        LoadAndCompute(globe, host);
    } catch (const GlobeError& error) {
        host.showStartError(error);
        return false;
    }
    globe.hand.viewComputed();
    host.runPrepared();
    return true;
}

} // namespace

void RunStartCommand(Globe& globe, GlobeHost& host, FrameComposing frames)
{
    const auto command = globe.runControl.requestStart();
    if (!command)
        return;
    {
        const LoadingRound loads;
        ShowBackground(globe, host);
        host.runPendingEvents(); // a Stop handled here is dropped when the run begins, a Start served by what follows
        LoadAndCompute(globe, host);
    }
    globe.hand.viewComputed();
    host.runPrepared();
    RunFrameLoop(globe, host, [&] { return ServeStart(globe, host); }, std::move(frames));
}
