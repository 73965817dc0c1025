// The frame step (compose, then turn) on the program's pictures with the
// panel's default boxes: written pixel by pixel over the [column][row]
// buffers (the reference), as the program makes it, and the least a frame
// can cost, one read of every texel it shows (floor_frame.h). The program's
// step and the floor are timed right after the last frame and, as the
// running program meets a frame, after a beat of the screen.

#include "bench_globe.h"
#include "compose_frame.h"
#include "floor_frame.h"
#include "goal_checks.h"
#include "literal_frame_step.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>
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

// Each iteration times `step` as the running program meets it: after a beat
// of the screen (16 ms) without work, in which the processor may sleep and
// other programs take its caches, instead of right after the last one.
template <typename Step>
void EachAfterABeat(benchmark::State& state, Step step)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        state.ResumeTiming();
        step();
    }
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

// A frame of the program's globe that notes the byte offsets into the day
// map of every texel it reads, in the order it reads them, and composes
// nothing. The program's pictures are read straight from their bytes.
class OffsetsOfAFrame {
public:
    explicit OffsetsOfAFrame(const Globe& globe) : globe_(globe) {}

    std::optional<DirectReads> readsFor(const ComposeList& list, std::uint32_t shift) const
    {
        return DirectReadsFor(list, globe_.FormOfTexture, kSunOff, shift);
    }

    void composeDirect(const ComposeList& list, const DirectReads& reads)
    {
        offsets.resize(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::uint32_t texel = list.texels()[k];
            const std::uint32_t column = ShiftedColumn(PackedColumn(texel), reads.shift, reads.period);
            offsets[k] = PackedRow(texel) * std::uint32_t(reads.dayStride) + 3 * column;
        }
    }

    void composePixel(const ComposeList&, std::uint32_t, int, int, std::int32_t) {}

    std::vector<std::uint32_t> offsets;

private:
    const Globe& globe_;
};

std::vector<std::uint32_t> NextFrameOffsets()
{
    Globe& globe = ProgramGlobe();
    OffsetsOfAFrame frame(globe);
    ComposeView(globe, frame);
    return frame.offsets;
}

// The floor's reads of one frame (the byte offsets made beforehand), folded
// into one word so that none can be left out.
void GatherFloorTexels(const std::vector<std::uint32_t>& offsets)
{
    std::uint32_t folded = 0;
    GatherTexels(ProgramGlobe().FormOfTexture.ImageHelp.bits(), offsets.data(), offsets.size(),
                 [&folded](std::size_t, std::uint32_t texel) { folded ^= texel; });
    benchmark::DoNotOptimize(folded);
}

void TexelGatherFloor(benchmark::State& state)
{
    const std::vector<std::uint32_t> offsets = NextFrameOffsets();
    for (auto _ : state)
        GatherFloorTexels(offsets);
}

void TexelGatherFloorAfterABeat(benchmark::State& state)
{
    const std::vector<std::uint32_t> offsets = NextFrameOffsets();
    EachAfterABeat(state, [&] { GatherFloorTexels(offsets); });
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
