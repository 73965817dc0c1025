// The frame step (compose, then turn) on the program's pictures with the
// panel's default boxes: written pixel by pixel over the [column][row]
// buffers (the reference), as the program makes it, and the least a frame
// can cost, one read of every texel it shows (floor_frame.h). The program's
// step and the floor are timed right after the last frame and, as the
// running program meets a frame, after a beat of the screen.

#include "bench_frames.h"
#include "bench_globe.h"
#include "compose_frame.h"
#include "floor_frame.h"
#include "goal_checks.h"
#include "literal_frame_step.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr FrameSwitches kSunOff{false, false};
constexpr FrameSwitches kSunOn{true, false};
constexpr FrameSwitches kSunAndNightLight{true, true};

// Each way of making frames turns a globe of its own.
Globe& LiteralGlobe()
{
    static const std::unique_ptr<Globe> globe = StartedGlobe();
    return *globe;
}

Globe& ProgramGlobe()
{
    static const std::unique_ptr<Globe> globe = StartedGlobe();
    return *globe;
}

void LiteralFrameStep(benchmark::State& state, FrameSwitches switches)
{
    Globe& globe = LiteralGlobe();
    for (auto _ : state) {
        LiteralComposeFrame(globe, switches, globe.random);
        LiteralRotateTexCoords(globe.buffers, globe.viewImage.width(), globe.viewImage.height());
    }
}

void FrameStepWith(benchmark::State& state, FrameSwitches switches, FrameKernel kernel)
{
    if (!KernelRuns(kernel)) {
        state.SkipWithError("this processor lacks the kernel's instructions");
        return;
    }
    Globe& globe = ProgramGlobe();
    ProgramFrames frames(kernel);
    for (auto _ : state) {
        frames(globe, switches);
        CountTurn(globe);
    }
}

void FrameStep(benchmark::State& state, FrameSwitches switches)
{
    FrameStepWith(state, switches, BestFrameKernel());
}

void FrameStepPortable(benchmark::State& state, FrameSwitches switches)
{
    FrameStepWith(state, switches, FrameKernel::Portable);
}

void FrameStepAfterABeat(benchmark::State& state, FrameSwitches switches)
{
    Globe& globe = ProgramGlobe();
    ProgramFrames frames;
    EachAfterABeat(state, [&] {
        frames(globe, switches);
        CountTurn(globe);
    });
}

void TexelGatherFloor(benchmark::State& state)
{
    const std::vector<std::uint32_t> offsets = NextFrameOffsets(ProgramGlobe());
    for (auto _ : state)
        GatherFloorTexels(ProgramGlobe(), offsets);
}

void TexelGatherFloorAfterABeat(benchmark::State& state)
{
    const std::vector<std::uint32_t> offsets = NextFrameOffsets(ProgramGlobe());
    EachAfterABeat(state, [&] { GatherFloorTexels(ProgramGlobe(), offsets); });
}

} // namespace

BENCHMARK_CAPTURE(LiteralFrameStep, sun_off, kSunOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralFrameStep, sun_on, kSunOn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralFrameStep, sun_and_night_light, kSunAndNightLight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStep, sun_off, kSunOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStep, sun_on, kSunOn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStep, sun_and_night_light, kSunAndNightLight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeat, sun_off, kSunOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeat, sun_on, kSunOn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepAfterABeat, sun_and_night_light, kSunAndNightLight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepPortable, sun_off, kSunOff)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepPortable, sun_on, kSunOn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameStepPortable, sun_and_night_light, kSunAndNightLight)->Unit(benchmark::kMillisecond);
BENCHMARK(TexelGatherFloor)->Name(kFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(TexelGatherFloorAfterABeat)->Name(AfterABeat(kFloor))->Unit(benchmark::kMillisecond);
