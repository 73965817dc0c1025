#include "bench_globe.h"

#include "start_command.h"
#include "start_up_view.h"

#include <cmath>
#include <cstdio>
#include <string>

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

ParameterTexts FittedTexts(ViewSize size)
{
    // The globe is the unit disc around (sin 1 degree x cos(latitude), 0) of
    // the view plane; the observer's latitude is the panel's.
    const ParameterTexts panel;
    const double centre = std::sin(M_PI / 180) * std::cos(std::stod(panel.ObsLatit) * M_PI / 180);
    const double unitsPerPixel = 2.0 / (0.9 * size.height);
    const auto text = [](double value) {
        char written[32];
        std::snprintf(written, sizeof written, "%.6f", value);
        return std::string(written);
    };
    ParameterTexts texts;
    texts.X1 = text(centre - unitsPerPixel * size.width / 2);
    texts.X2 = text(centre + unitsPerPixel * size.width / 2);
    texts.Y1 = text(-unitsPerPixel * size.height / 2);
    texts.Y2 = text(unitsPerPixel * size.height / 2);
    return texts;
}

std::unique_ptr<Globe> StartedGlobe(ViewSize size)
{
    auto globe = UnstartedGlobe();
    FirstFrameHost host(*globe, {}, FittedTexts(size), size);
    RunStartInPlainLoop(*globe, host);
    return globe;
}

void AtViewSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height"})->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160});
}
