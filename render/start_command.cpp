#include "start_command.h"

#include "compose_frame.h"
#include "frame_loop.h"
#include "lighting.h"
#include "load_png.h"
#include "picture_path.h"
#include "read_parameters.h"
#include "surface_points.h"
#include "tex_coords.h"

#include "globe_error.h"
#include "size_text.h"

#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <thread>
#include <utility>

namespace {

// The smallest background holds the frame region; the largest fills the buffers.
constexpr int kMinBackgroundWidth = kRegionRight + 1;
constexpr int kMinBackgroundHeight = kRegionBottom + 1;

// The day map into one of its images: decoded only when the file no longer
// holds the bytes the kept picture was decoded from.
void LoadDayMap(Globe& globe, Image24& image)
{
    LoadPngKeeping(PicturePath(globe.ProgramDir, "EarthMap.png"), image, globe.keptDayMap);
}

// The day map into both of its images, then the night lights; the lights are
// decoded on a thread of their own meanwhile, so that both cores decode. They
// replace ImageLights only after both day map loads worked, and a failure
// shows as it would one load after the other: the day map's first.
void LoadMaps(Globe& globe)
{
    TFormOfTexture& maps = globe.FormOfTexture;
    Image24 lights;
    std::exception_ptr lightsFailure;
    {
        const std::jthread lightsLoader([&] {
            try {
                LoadPng(PicturePath(globe.ProgramDir, "Lights.png"), lights);
            } catch (...) {
                lightsFailure = std::current_exception();
            }
        });
        LoadDayMap(globe, maps.ImageTextura);
        LoadDayMap(globe, maps.ImageHelp);
    }
    if (lightsFailure)
        std::rethrow_exception(lightsFailure);
    maps.ImageLights.swap(lights);
}

// The background as the view image takes it. A picture of a size the frame
// region and the buffers cannot take is refused.
Image32 BackgroundView(const std::string& path, const FileBytes& bytes)
{
    Image24 picture;
    LoadPngFromMemory(bytes.bytes(), path, picture);
    const bool fits = picture.width() >= kMinBackgroundWidth && picture.width() <= kMaxColumns &&
                      picture.height() >= kMinBackgroundHeight && picture.height() <= kMaxRows;
    if (!fits)
        throw GlobeError("The background picture \"" + path + "\" is " + SizeText(picture.width(), picture.height()) +
                         " pixels; it must be between " + SizeText(kMinBackgroundWidth, kMinBackgroundHeight) +
                         " and " + SizeText(kMaxColumns, kMaxRows));
    return WithPaddingByte(picture);
}

// Loads the background into the view image, unless refused, and shows it.
// `shown` holds the file's bytes as this Start last put them into the view
// image: a file that still holds them is not decoded again, since nothing but
// a frame writes the view image and no frame runs between a Start's two
// loads (a Start clicked in its early event step waits for this one).
void LoadBackground(Globe& globe, GlobeHost& host, const char* bareName, FileBytes& shown)
{
    const std::string path = PicturePath(globe.ProgramDir, bareName);
    FileBytes bytes = ReadPictureFile(path);
    if (shown.length == 0 || !(bytes == shown)) {
        Image32 view = BackgroundView(path, bytes);
        globe.viewImage.swap(view);
        shown = std::move(bytes);
    }
    host.showFrame();
}

// The three passes, in the order in which each needs the one before.
void ComputePixelBuffers(Globe& globe)
{
    const int width = globe.viewImage.width();
    const int height = globe.viewImage.height();
    const TFormOfTexture& maps = globe.FormOfTexture;
    ComputeSurfacePoints(globe.scene, globe.buffers, width, height);
    ComputeLighting(globe.scene, globe.buffers, width, height);
    ComputeTexCoords(globe.buffers, width, height, maps.wrapWidth(), maps.ImageHelp.height());
}

enum class EarlyEvents { Run, Skip };

// The loading's passing copies and file bytes are freed by now, but the C
// library keeps such memory for later allocations (in the arena of the thread
// that decoded the night lights, too), and a Start served again and again
// would leave the program holding ever more of it while it turns. Hand it
// back to the system before the frames.
void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Everything a Start does before its frames. What the loading needs only for
// itself (the background's bytes, for its second load) lives no longer than
// this; the day map is kept in the globe for the next Start.
void PrepareRun(Globe& globe, GlobeHost& host, EarlyEvents early)
{
    SceneState& scene = globe.scene;
    FileBytes background;
    host.bringPanelToFront();
    LoadBackground(globe, host, "VESZEM1.png", background);
    if (early == EarlyEvents::Run)
        host.runPendingEvents(); // a Stop handled here is cleared below, a Start served by what follows
    LoadMaps(globe);
    ReadParameters(scene, host.parameterTexts());
    globe.buffers.StopRequested = false;
    globe.startRequests.pending = false;
    scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2, globe.viewImage.width(), globe.viewImage.height());
    LoadBackground(globe, host, "VesZem1.png", background); // the same file; it wipes the last run's globe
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
        PrepareRun(globe, host, EarlyEvents::Skip);
        ReturnFreedMemory();
        return true;
    } catch (const GlobeError& error) {
        host.showStartError(error);
        return false;
    }
}

// Marks the command in progress until it returns, by an error as well.
class CommandInProgress {
public:
    explicit CommandInProgress(StartRequests& requests) : requests_(requests) { requests_.commandInProgress = true; }
    ~CommandInProgress() { requests_ = {}; }
    CommandInProgress(const CommandInProgress&) = delete;
    CommandInProgress& operator=(const CommandInProgress&) = delete;

private:
    StartRequests& requests_;
};

} // namespace

void RunStartCommand(Globe& globe, GlobeHost& host)
{
    if (globe.startRequests.commandInProgress) {
        globe.startRequests.pending = true;
        return;
    }
    const CommandInProgress inProgress(globe.startRequests);
    PrepareRun(globe, host, EarlyEvents::Run);
    ReturnFreedMemory();
    RunFrameLoop(globe, host, [&] { return ServeStart(globe, host); });
}

void RequestStop(Globe& globe)
{
    globe.buffers.StopRequested = true;
    globe.startRequests.pending = false;
}
