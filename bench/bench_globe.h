#pragma once

#include "globe.h"
#include "globe_host.h"
#include "pixel_colour.h"
#include "view_size.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>

// The folder of the program's pictures: the 2048 x 1024 maps and the
// 1024 x 768 background that the build makes.
std::string PictureDir();

// The windows of a Start (RunStartInPlainLoop) that stops after its first frame: the panel's
// default boxes, the given check boxes, nothing shown.
// A view of another size than the background's has the boxes' texts and the
// size given (the sky drawn for it).
class FirstFrameHost : public GlobeHost {
public:
    FirstFrameHost(Globe& globe, FrameSwitches switches, ParameterTexts texts = {},
                   std::optional<ViewSize> size = std::nullopt)
        : globe_(globe), switches_(switches), texts_(std::move(texts)), size_(size)
    {
    }

    PanelSnapshot panel() override { return {texts_, switches_.sun, switches_.nightLight}; }
    std::optional<ViewSize> viewSize() override { return size_; }
    void showFrame() override {}
    void frameShown() override { globe_.runControl.requestStop(); }

private:
    Globe& globe_;
    FrameSwitches switches_;
    ParameterTexts texts_;
    std::optional<ViewSize> size_;
};

// A globe as the program has it when its windows are up and no Start has run:
// the white 1024 x 768 view with its buffers made (MakeStartUpBuffers), the
// program's pictures' folder, nothing decoded.
std::unique_ptr<Globe> UnstartedGlobe();

// A globe as a Start with the panel's default boxes leaves it on the program's
// pictures, after its first frame.
std::unique_ptr<Globe> StartedGlobe();

// A globe as a Start leaves it after its first frame on a view of `size`
// with the globe fitted as the key Home fits it (Fitted) and the other boxes
// the panel's.
std::unique_ptr<Globe> StartedGlobe(ViewSize size);

// The view sizes the benchmarks that follow the view run at: 1024 x 768,
// 1920 x 1080 and 3840 x 2160.
void AtViewSizes(benchmark::internal::Benchmark* benchmark);
