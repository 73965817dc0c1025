#include "start_command.h"

#include "clouds_box.h"
#include "compose_frame.h"
#include "compute_pixel_buffers.h"
#include "globe_error.h"
#include "frame_loop.h"
#include "lights_beside.h"
#include "loading_round.h"
#include "picture_path.h"
#include "picture_names.h"
#include "read_parameters.h"
#include "view_background.h"

#include <utility>
#include <string>

namespace {

void LoadDayMap(Globe& globe, Image24& image)
{
    globe.pictures.load(PicturePath(globe.ProgramDir, kDayMapName), image);
}

// The day map, then the map the frames sample (the day map again, or the
// clouds picture when the Clouds box is ticked), from the store of decoded
// pictures, with the night lights beside them.
void LoadMaps(Globe& globe, bool cloudsTicked)
{
    LoadWithLightsBeside(PicturePath(globe.ProgramDir, kLightsName), globe.FormOfTexture, [&] {
        LoadDayMap(globe, globe.FormOfTexture.ImageTextura);
        LoadStartSampledMap(globe, cloudsTicked);
    });
}

// Loads the background into the view image, unless refused, and shows it.
void LoadBackground(Globe& globe, GlobeHost& host, const char* bareName)
{
    Image32 view = ViewBackground(globe, bareName, host.viewSize());
    globe.viewImage.swap(view);
    globe.showWithNextFrame = {};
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
    const PanelSnapshot panel = host.panel();
    LoadMaps(globe, panel.clouds);
    ReadParameters(scene, panel.texts);
    globe.runControl.beginRun();
    scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2, globe.viewImage.width(), globe.viewImage.height());
    LoadBackground(globe, host, kBackgroundOtherName); // the same file read again: the view image becomes the background
    globe.backdrop = globe.viewImage; // what a gesture's recompute starts the view image from
    host.picturesLoaded();
    scene.SetViewer(scene.ObsLongit, scene.ObsLatit, scene.ObsDist);
    scene.SetSunDirection();
    ComputePixelBuffers(globe);
}

// The run's buffers are computed: a gesture may change its view from now on.
void Prepared(Globe& globe, GlobeHost& host)
{
    globe.hand.viewComputed();
    globe.runControl.runPrepared();
    host.runPrepared();
}

// The first beat of a command: the rest of its Start, then its first frame.
void PrepareRun(Globe& globe, GlobeHost& host, FrameComposing& frames)
{
    {
        const LoadingRound loads;
        LoadAndCompute(globe, host);
    }
    Prepared(globe, host);
    ShowFrameOfTheBeat(globe, host, frames);
}

// A Start clicked during the run, served at the next beat. The host's events
// have just run, so there is no early turn for them: a Stop clicked
// meanwhile is handled after the new run's first frame and ends it.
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
    Prepared(globe, host);
    return true;
}

// Whether the run goes on after this beat.
bool BeatOfTheCommand(Globe& globe, GlobeHost& host, FrameComposing& frames)
{
    if (!globe.runControl.prepared()) {
        PrepareRun(globe, host, frames);
        return true;
    }
    return NextBeat(globe, host, [&] { return ServeStart(globe, host); }, frames);
}

} // namespace

bool StartClicked(Globe& globe, GlobeHost& host)
{
    if (!globe.runControl.requestStart())
        return false;
    try {
        const LoadingRound loads;
        ShowBackground(globe, host);
    } catch (...) {
        globe.runControl.endCommand();
        throw;
    }
    return true;
}

bool Beat(Globe& globe, GlobeHost& host, FrameComposing& frames)
{
    RunControl& control = globe.runControl;
    if (!control.commandInProgress())
        return false;
    bool goesOn = false;
    try {
        goesOn = BeatOfTheCommand(globe, host, frames);
    } catch (...) {
        control.endCommand();
        throw;
    }
    if (!goesOn)
        control.endCommand();
    return goesOn;
}

void RunStartInPlainLoop(Globe& globe, GlobeHost& host, const std::function<void()>& betweenBeats,
                         FrameComposing frames)
{
    if (!StartClicked(globe, host))
        return;
    do {
        if (betweenBeats)
            betweenBeats();
    } while (Beat(globe, host, frames));
}
