#include "lighting.h"
#include "read_parameters.h"
#include "surface_points.h"
#include "tex_coords.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
constexpr int kMapWidth = 2048;
constexpr int kMapHeight = 1024;

// The scene of a Start with the panel's default boxes on a 1024 x 768 view,
// with the surface points already computed for the two later passes.
struct StartedScene {
    SceneState scene;
    std::unique_ptr<PixelBuffers> buffers = std::make_unique<PixelBuffers>();

    StartedScene()
    {
        ReadParameters(scene, ParameterTexts{});
        scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2, kViewWidth, kViewHeight);
        scene.SetViewer(scene.ObsLongit, scene.ObsLatit, scene.ObsDist);
        scene.SetSunDirection();
        ComputeSurfacePoints(scene, *buffers, kViewWidth, kViewHeight);
    }
};

StartedScene& Started()
{
    static StartedScene started;
    return started;
}

void CountPixels(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kViewWidth * kViewHeight);
}

void BM_ComputeSurfacePoints(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeSurfacePoints(s.scene, *s.buffers, kViewWidth, kViewHeight);
    CountPixels(state);
}

void BM_ComputeLighting(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeLighting(s.scene, *s.buffers, kViewWidth, kViewHeight);
    CountPixels(state);
}

void BM_ComputeTexCoords(benchmark::State& state)
{
    StartedScene& s = Started();
    for (auto _ : state)
        ComputeTexCoords(*s.buffers, kViewWidth, kViewHeight, kMapWidth, kMapHeight);
    CountPixels(state);
}

} // namespace

BENCHMARK(BM_ComputeSurfacePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeLighting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeTexCoords)->Unit(benchmark::kMillisecond);
