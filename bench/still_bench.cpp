// A still of the program's pictures, the Sun and night lights on, seen from
// a look-at: drawn in one sweep (DrawStill) at the program's view and at
// screen sizes, and the PNG it is written as. The pictures are loaded once.

#include "bench_globe.h"
#include "draw_still.h"
#include "fixed_text.h"
#include "save_png.h"
#include "starry_sky.h"
#include "still_pictures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const StillPictures& Pictures()
{
    static const StillPictures pictures = LoadStillPictures(PictureDir(), false);
    return pictures;
}

// The boxes that put the globe in the middle of a width x height view,
// filling 90 % of its height, the sun over the Pacific at dusk in Europe.
PanelSnapshot CentredGlobe(int width, int height)
{
    const double unitsPerPixel = 1.0 / (0.45 * height);
    PanelSnapshot panel;
    panel.texts.X1 = FixedText(-width / 2.0 * unitsPerPixel, 6);
    panel.texts.X2 = FixedText(width / 2.0 * unitsPerPixel, 6);
    panel.texts.Y1 = FixedText(-height / 2.0 * unitsPerPixel, 6);
    panel.texts.Y2 = FixedText(height / 2.0 * unitsPerPixel, 6);
    panel.texts.SunLatit = "-23.42";
    panel.texts.SunLongit = "-134.1";
    panel.sun = panel.nightLight = true;
    return panel;
}

void DrawStillAt(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const StillPictures& pictures = Pictures();
    const Image32 sky = WithPaddingByte(DrawStarrySky(width, height));
    const PanelSnapshot panel = CentredGlobe(width, height);
    ColumnWorkers workers;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawStill(pictures.maps, sky, panel, ParseLookAt("20,10"), workers));
}

void SaveStillPng(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    ColumnWorkers workers;
    const Image32 still = DrawStill(Pictures().maps, WithPaddingByte(DrawStarrySky(width, height)),
                                    CentredGlobe(width, height), ParseLookAt("20,10"), workers);
    const std::string path = (std::filesystem::temp_directory_path() / "globe-bench-still.png").string();
    for (auto _ : state)
        SavePng(path, still);
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(DrawStillAt)->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveStillPng)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
