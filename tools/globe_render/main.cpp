// globe-render: the globe's Start command and frame loop without a window.
// See --help.

#include "box_gestures.h"
#include "executable_folder.h"
#include "fixed_text.h"
#include "headless_host.h"
#include "picture_names.h"
#include "picture_path.h"
#include "render_options.h"
#include "start_command.h"
#include "start_up_view.h"
#include "sun_at.h"

#include <chrono>
#include <exception>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>

namespace {

void PrintMemory(const std::optional<ProcessMemory>& memory, const char* when)
{
    if (memory)
        std::cout << "memory: peak " << std::setw(8) << memory->peakKb << " kB, resident " << std::setw(8)
                  << memory->residentKb << " kB after the " << when << " frame\n";
    else
        std::cout << "memory: not known after the " << when << " frame\n";
}

// "  12.345 ms": milliseconds with three decimals in ten places.
std::string Milliseconds(std::chrono::duration<double, std::milli> time) { return FixedText(time.count(), 3, 10) + " ms"; }

void PrintTimings(const StartTimings& timings)
{
    std::cout << "loads:  " << Milliseconds(timings.loads) << '\n';
    std::cout << "passes: " << Milliseconds(timings.passes) << '\n';
    std::cout << "frame:  " << Milliseconds(MedianFrame(timings)) << " (median of " << timings.frames.size() << ")\n";
    PrintMemory(timings.afterFirstFrame, "first");
    PrintMemory(timings.afterLastFrame, "last");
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
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = options.dir.empty() ? ExecutableFolder() : options.dir;
    FitGlobe(*globe, options);

    HeadlessHost host(*globe, options);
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
