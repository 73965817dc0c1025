// Loading the day map, and a whole Start up to its first frame on the
// program's pictures: the first Start of a program just started, and a Start
// on a globe that has started before.

#include "bench_globe.h"
#include "goal_checks.h"
#include "load_png.h"
#include "loading_round.h"
#include "picture_names.h"
#include "start_command.h"

#include <benchmark/benchmark.h>


namespace {

void LoadPngDayMap(benchmark::State& state)
{
    const std::string path = PictureDir() + kDayMapName;
    Image24 map;
    for (auto _ : state)
        LoadPng(path, map);
}

// From the click to the first frame on screen (the pictures, the parameters,
// the passes and the first frame with the sun on) for the first Start of a
// program just started: each iteration clicks on a globe of its own, made
// before the click as the program makes its globe when it starts, and the
// last iteration's globe is gone with its memory handed back first. So the
// day map is decoded (no decode is kept from an earlier Start), and the
// pictures, the kept day map and the frame cache are memory never touched,
// whose pages the Start faults in.
// Not cold: the picture files are in the page cache (dropping it needs root
// and would time the disk rather than the program), and the processor's
// caches, the decoders' code and the C library's arenas are warm from the
// last iteration.
void FirstStartToFirstFrame(benchmark::State& state)
{
    std::unique_ptr<Globe> globe;
    for (auto _ : state) {
        state.PauseTiming();
        globe.reset();
        { const LoadingRound handsTheFreedMemoryBack; } // so the next Start faults its pages in afresh
        globe = UnstartedGlobe();
        state.ResumeTiming();
        FirstFrameHost host(*globe, {true, false});
        RunStartInPlainLoop(*globe, host);
    }
}

// The same on a globe that has started before, as every Start after the
// first meets it: the day map is copied from the decode the last Start kept,
// and every page the Start writes is already in memory.
void RepeatStartToFirstFrame(benchmark::State& state)
{
    auto globe = StartedGlobe();
    for (auto _ : state) {
        FirstFrameHost host(*globe, {true, false});
        RunStartInPlainLoop(*globe, host);
    }
}

} // namespace

BENCHMARK(LoadPngDayMap)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstStartToFirstFrame)->Name(kFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatStartToFirstFrame)->Name(kRepeatStart)->Unit(benchmark::kMillisecond);
