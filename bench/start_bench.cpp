// Loading the day map, and a whole Start up to its first frame, on the
// program's pictures.

#include "bench_globe.h"
#include "load_png.h"
#include "start_command.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void LoadPngDayMap(benchmark::State& state)
{
    const std::string path = PictureDir() + "EarthMap.png";
    Image24 map;
    for (auto _ : state)
        LoadPng(path, map);
}

// From the click to the first frame on screen: the pictures, the parameters,
// the passes and the first frame with the sun on.
void StartToFirstFrame(benchmark::State& state)
{
    auto globe = StartedGlobe();
    for (auto _ : state) {
        FirstFrameHost host(*globe, {true, false});
        RunStartCommand(*globe, host);
    }
}

} // namespace

BENCHMARK(LoadPngDayMap)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);
