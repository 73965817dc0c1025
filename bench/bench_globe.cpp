/*
 * Builds globes for the benchmarks: a bare one gets its view, buffers and picture folder, and the
 * started ones run a Start on it until FirstFrameHost requests a stop.
 */
#include "bench_globe.h"

#include "box_gestures.h"
#include "start_command.h"
#include "start_up_view.h"

std::string PictureDir() { return GLOBE_PICTURE_DIR; }

std::unique_ptr<Globe> UnstartedGlobe()
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    MakeStartUpBuffers(globe->buffers);
    globe->ProgramDir = PictureDir();
    return globe;
}

std::unique_ptr<Globe> StartedGlobe()
{
    auto globe = UnstartedGlobe();
    FirstFrameHost host(*globe, {});
    RunStartInPlainLoop(*globe, host);
    return globe;
}

std::unique_ptr<Globe> StartedGlobe(ViewSize size)
{
    auto globe = UnstartedGlobe();
    // The size goes in twice, to fit the boxes' texts and to set the view, and both must agree.
    FirstFrameHost host(*globe, {}, Fitted(ParameterTexts{}, size.width, size.height), size);
    RunStartInPlainLoop(*globe, host);
    return globe;
}

void AtViewSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height"})->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160});
}
