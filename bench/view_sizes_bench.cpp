// The costs that grow with the view, at the sizes of common screens
// (AtViewSizes), each with the globe fitted into the view: the three passes
// of a Start, the program's frame step right after the last frame and after
// a beat of the screen, and the floor of a frame after a beat. The passes
// should grow no faster than the pixel count.

#include "apply_hand_change.h"
#include "bench_frames.h"
#include "bench_globe.h"
#include "box_gestures.h"
#include "compose_frame.h"
#include "three_passes.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>

namespace {

constexpr FrameSwitches kSunOff{false, false};
constexpr FrameSwitches kSunOn{true, false};
constexpr FrameSwitches kSunAndNightLight{true, true};

ViewSize SizeOf(const benchmark::State& state) { return {int(state.range(0)), int(state.range(1))}; }

// One started globe a size, kept while the benchmarks run: a 3840 x 2160
// globe holds some 450 MB.
Globe& GlobeAt(ViewSize size)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Globe>> globes;
    std::unique_ptr<Globe>& globe = globes[{size.width, size.height}];
    if (!globe)
        globe = StartedGlobe(size);
    return *globe;
}

void ComputeThreePassesAt(benchmark::State& state)
{
    Globe& globe = GlobeAt(SizeOf(state));
    const TFormOfTexture& maps = globe.FormOfTexture;
    const int width = globe.viewImage.width(), height = globe.viewImage.height();
    for (auto _ : state)
        ComputeThreePasses(globe.workers, globe.scene, globe.buffers, width, height, maps.wrapWidth(),
                           maps.ImageHelp.height());
    state.counters["pixels"] = double(width) * height;
}

void FrameStepAt(benchmark::State& state, FrameSwitches switches)
{
    Globe& globe = GlobeAt(SizeOf(state));
    ProgramFrames frames;
    for (auto _ : state) {
        frames(globe, switches);
        CountTurn(globe);
    }
}

void FrameStepAfterABeatAt(benchmark::State& state, FrameSwitches switches)
{
    Globe& globe = GlobeAt(SizeOf(state));
    ProgramFrames frames;
    EachAfterABeat(state, [&] {
        frames(globe, switches);
        CountTurn(globe);
    });
}

// A tilt as a drag makes it at every beat: the view computed again between
// two latitudes, the turn kept, then one frame.
void TiltStepAt(benchmark::State& state)
{
    Globe& globe = GlobeAt(SizeOf(state));
    FirstFrameHost host(globe, kSunOn);
    ParameterTexts texts = Fitted({}, globe.viewImage.width(), globe.viewImage.height());
    bool up = false;
    for (auto _ : state) {
        texts.ObsLatit = up ? "16" : "15";
        up = !up;
        ApplyHandChange(globe, host, HandChange{texts, 0});
        ComposeFrame(globe, host);
    }
}

void TexelGatherFloorAfterABeatAt(benchmark::State& state)
{
    Globe& globe = GlobeAt(SizeOf(state));
    const std::vector<std::uint32_t> offsets = NextFrameOffsets(globe);
    EachAfterABeat(state, [&] { GatherFloorTexels(globe, offsets); });
}

} // namespace

BENCHMARK(ComputeThreePassesAt)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAt, sun_off, kSunOff)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAt, sun_on, kSunOn)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAt, sun_and_night_light, kSunAndNightLight)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeatAt, sun_off, kSunOff)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeatAt, sun_on, kSunOn)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeatAt, sun_and_night_light, kSunAndNightLight)
    ->Apply(AtViewSizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TiltStepAt)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(TexelGatherFloorAfterABeatAt)->Apply(AtViewSizes)->Unit(benchmark::kMillisecond);
