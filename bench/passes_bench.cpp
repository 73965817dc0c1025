// The three per-pixel passes of a Start, each on its own and the three
// together as a Start, a tilt and a zoom run them (ComputeThreePasses), on
// the 1024 x 768 view with the panel's default boxes and a 2048 x 1024 day map.

#include "lighting.h"
#include "read_parameters.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "three_passes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
constexpr int kMapWidth = 2048;
constexpr int kMapHeight = 1024;

// The scene of a Start with the panel's default boxes on a 1024 x 768 view,
// with the surface points already computed for the two later passes, and the
// workers the passes share, started once as the program's are.
struct StartedScene {
    SceneState scene;
    std::unique_ptr<PixelBuffers> buffers = std::make_unique<PixelBuffers>();
    ColumnWorkers workers;

    StartedScene()
    {
        ReadScene(scene, ParameterTexts{}, kViewWidth, kViewHeight);
        ComputeSurfacePoints(workers, scene, *buffers, kViewWidth, kViewHeight);
    }
};

StartedScene& Started()
{
    static StartedScene started;
    return started;
}

void ComputeSurfacePoints(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeSurfacePoints(s.workers, s.scene, *s.buffers, kViewWidth, kViewHeight);
}

void ComputeLighting(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeLighting(s.workers, s.scene, *s.buffers, kViewWidth, kViewHeight);
}

void ComputeTexCoords(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeTexCoords(s.workers, *s.buffers, kViewWidth, kViewHeight, kMapWidth, kMapHeight);
}

void ComputeThreePasses(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeThreePasses(s.workers, s.scene, *s.buffers, kViewWidth, kViewHeight, kMapWidth, kMapHeight);
}

} // namespace

BENCHMARK(ComputeSurfacePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeLighting)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeTexCoords)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeThreePasses)->Unit(benchmark::kMillisecond);
