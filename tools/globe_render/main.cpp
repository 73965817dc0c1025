// globe-render: the globe's Start command and frame loop without a window.
// See --help.

#include "box_gestures.h"
#include "executable_folder.h"
#include "headless_host.h"
#include "picture_names.h"
#include "picture_path.h"
#include "png_library.h"
#include "render_options.h"
#include "start_command.h"
#include "start_up_view.h"
#include "stats_lines.h"
#include "still_run.h"
#include "sun_at.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

namespace {

void PrintTimings(const StartTimings& timings)
{
    std::cout << "loads:  " << Milliseconds(timings.loads) << '\n';
    std::cout << "passes: " << Milliseconds(timings.passes) << '\n';
    std::cout << "frame:  " << Milliseconds(MedianFrame(timings)) << " (median of " << timings.frames.size() << ")\n";
    std::cout << MemoryLine(timings.afterFirstFrame, "the first frame") << '\n';
    std::cout << MemoryLine(timings.afterLastFrame, "the last frame") << '\n';
}

// --sun-at fills the sun's boxes as a user would type them.
void PlaceSun(RenderOptions& options)
{
    if (options.sunAt.empty())
        return;
    const SunAtPlacement sun = PlaceSunAt(options.sunAt, UtcNow());
    std::cout << sun.line << '\n';
    options.texts.SunLatit = sun.latitudeText;
    options.texts.SunLongit = sun.longitudeText;
}

// A run of frames seen from a look-at: its boxes, and the beats its first
// frame is turned by, for the day map's width as its header gives it (a day
// map that cannot be read is left to the Start, which says why).
std::uint32_t ApplyLookAtToRun(RenderOptions& options, const std::string& programDir)
{
    if (!options.lookAt)
        return 0;
    PngInfo dayMap;
    if (!ReadPngInfo(PngFile{PicturePath(programDir, kDayMapName)}, dayMap).empty())
        return 0;
    const LookAtView view = ApplyLookAt(*options.lookAt, options.texts, dayMap.width);
    options.texts = view.texts;
    return view.beats;
}

// The size the view will have: --size, else the background picture's, read
// through the globe's store, so that the Start copies it instead of decoding
// it again.
ViewSize ViewSizeOfRun(Globe& globe, const RenderOptions& options)
{
    if (options.size)
        return *options.size;
    Image24 background;
    globe.pictures.load(PicturePath(globe.ProgramDir, kBackgroundName), background);
    return {background.width(), background.height()};
}

// --fit writes the four boxes of the 2-D window as Home does.
void FitGlobe(Globe& globe, RenderOptions& options)
{
    if (!options.fit)
        return;
    const ViewSize size = ViewSizeOfRun(globe, options);
    options.texts = Fitted(options.texts, size.width, size.height);
}

int Run(int argc, char** argv)
{
    RenderOptions options = ParseRenderOptions(argc, argv);
    if (options.help) {
        std::cout << RenderUsage();
        return 0;
    }
    PlaceSun(options);
    // The fit is the one for the look-at's latitude.
    if (options.lookAt)
        options.texts.ObsLatit = ObserverLatitudeText(*options.lookAt, options.texts);
    const std::string programDir = options.dir.empty() ? ExecutableFolder() : options.dir;
    if (DrawsAStill(options)) {
        RunStill(options, programDir);
        return 0;
    }
    const std::uint32_t beats = ApplyLookAtToRun(options, programDir);
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = programDir;
    FitGlobe(*globe, options);

    HeadlessHost host(*globe, options);
    host.turnBeforeTheFirstFrame(beats);
    RunStartInPlainLoop(*globe, host, [&host] { host.eventStep(); });
    host.finishRun();
    if (options.stats)
        PrintTimings(host.timings());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << ".\n";
        return 1;
    }
}
