// The frame step (compose, then turn) on the program's pictures with the
// panel's default boxes: written pixel by pixel over the [column][row]
// buffers (the reference), as the program makes it, and the least a frame
// can cost, one read of every texel it shows.

#include "bench_globe.h"
#include "compose_frame.h"
#include "literal_frame_step.h"
#include "texel_column.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>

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
    for (auto _ : state) {
        ComposeFrame(globe, switches, globe.random, kernel);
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

// The frame step as the running program meets it: after a beat of the screen
// (16 ms) without work, in which the processor may sleep and other programs
// take its caches, instead of right after the last frame.
void FrameStepAfterABeat(benchmark::State& state, FrameSwitches switches)
{
    Globe& globe = ProgramGlobe();
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        state.ResumeTiming();
        ComposeFrame(globe, switches, globe.random);
        CountTurn(globe);
    }
}

// Reads the four bytes at every texel of a frame (the byte offsets made
// beforehand) and does nothing else.
void TexelGatherFloor(benchmark::State& state)
{
    Globe& globe = ProgramGlobe();
    const int wrapWidth = globe.FormOfTexture.wrapWidth();
    const FrameSwitches sunOff;
    FrameComposer<FrameRandom> composer(globe, sunOff, globe.random, BestFrameKernel());
    PixelBuffers& buffers = globe.buffers;
    const ComposeList& list = buffers.columns().composeFrame(buffers.grids(), CutRegion(1024, 768), wrapWidth, composer);
    const Image24& map = globe.FormOfTexture.ImageHelp;
    const auto period = std::uint32_t(ColumnPeriod(wrapWidth));
    const std::uint32_t shift = buffers.columns().frameShift(wrapWidth);
    std::vector<std::uint32_t> offsets(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        // The column the pixel shows in the coming frame.
        const std::uint32_t column = ShiftedColumn(PackedColumn(list.texels[k]), shift, period);
        offsets[k] = PackedRow(list.texels[k]) * std::uint32_t(map.bytesPerLine()) + 3 * column;
    }
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (const std::uint32_t offset : offsets) {
            std::uint32_t texel;
            std::memcpy(&texel, map.bits() + offset, sizeof texel);
            sum ^= texel;
        }
        benchmark::DoNotOptimize(sum);
    }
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
BENCHMARK(TexelGatherFloor)->Unit(benchmark::kMillisecond);
