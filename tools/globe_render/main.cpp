// globe-render: the globe's Start command and frame loop without a window.
// See --help.

#include "executable_folder.h"
#include "headless_host.h"
#include "render_options.h"
#include "start_command.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

namespace {

void PrintMemory(const std::optional<ProcessMemory>& memory, const char* when)
{
    if (memory)
        std::printf("memory: peak %8ld kB, resident %8ld kB after the %s frame\n", memory->peakKb,
                    memory->residentKb, when);
    else
        std::printf("memory: not known after the %s frame\n", when);
}

void PrintTimings(const StartTimings& timings)
{
    std::printf("loads:  %10.3f ms\n", timings.loads.count());
    std::printf("passes: %10.3f ms\n", timings.passes.count());
    std::printf("frame:  %10.3f ms (median of %zu)\n", MedianFrame(timings).count(), timings.frames.size());
    PrintMemory(timings.afterFirstFrame, "first");
    PrintMemory(timings.afterLastFrame, "last");
}

int Run(int argc, char** argv)
{
    const RenderOptions options = ParseRenderOptions(argc, argv);
    if (options.help) {
        std::cout << RenderUsage();
        return 0;
    }
    // As at the program's start-up: a white 1024 x 768 view image.
    auto globe = std::make_unique<Globe>();
    globe->viewImage.resize(1024, 768);
    globe->viewImage.fill(255, 255, 255);
    globe->ProgramDir = options.dir.empty() ? ExecutableFolder() : options.dir;

    HeadlessHost host(*globe, options);
    RunStartCommand(*globe, host);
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
