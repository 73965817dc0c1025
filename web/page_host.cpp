#include "page_host.h"

#include "page_calls.h"

#include "globe_error.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace {

// The panel's lines (page_panel).
std::string PanelLines()
{
    std::string text(256, '\0');
    const int length = page_panel(text.data(), int(text.size()));
    if (length >= int(text.size())) {
        text.assign(std::size_t(length) + 1, '\0');
        page_panel(text.data(), int(text.size()));
    }
    text.resize(std::size_t(length));
    return text;
}

// The next line of `lines` from `at` on, and `at` past it.
std::string NextLine(const std::string& lines, std::size_t& at)
{
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    std::string line = lines.substr(at, end - at);
    at = end + 1;
    return line;
}

} // namespace

// One call to the page a reading: a frame reads the panel as a Start does.
PanelSnapshot PageHost::panel()
{
    const std::string lines = PanelLines();
    std::size_t at = 0;
    PanelSnapshot panel;
    ParameterTexts& texts = panel.texts;
    for (std::string* text : {&texts.X1, &texts.X2, &texts.Y1, &texts.Y2, &texts.ObsLatit, &texts.ObsDist,
                              &texts.SunLongit, &texts.SunLatit})
        *text = NextLine(lines, at);
    panel.sun = NextLine(lines, at) == "1";
    panel.nightLight = NextLine(lines, at) == "1";
    panel.clouds = NextLine(lines, at) == "1";
    return panel;
}

void PageHost::showFrame() { draw(0, 0, globe_.viewImage.width(), globe_.viewImage.height()); }

// The frame's time is from the start of its beat to here: the turn and the
// compose.
void PageHost::showFrameRegion(RegionCut changed)
{
    const double composed = emscripten_get_now() - composeStart_;
    draw(changed.left, changed.top, changed.right - changed.left + 1, changed.bottom - changed.top + 1);
    page_frame_shown(composed);
}

void PageHost::beatBegins() { composeStart_ = emscripten_get_now(); }

bool PageHost::viewExposed() { return page_view_visible() != 0; }

void PageHost::runPrepared()
{
    page_run_prepared();
    composeStart_ = emscripten_get_now();
}

void PageHost::showStartError(const GlobeError& error) { showError(error); }

void PageHost::showParameterTexts(const ParameterTexts& texts)
{
    page_set_box_text("obs-lat", texts.ObsLatit.c_str());
    page_set_box_text("x1", texts.X1.c_str());
    page_set_box_text("x2", texts.X2.c_str());
    page_set_box_text("y1", texts.Y1.c_str());
    page_set_box_text("y2", texts.Y2.c_str());
}

void PageHost::showError(const std::exception& error)
{
    page_show_error((std::string(error.what()) + ".").c_str());
}

// The view image's pixels are the words 0xffRRGGBB (bytes blue, green, red,
// 0xff); the canvas takes the bytes red, green, blue, alpha.
void PageHost::draw(int left, int top, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    rgba_.resize(std::size_t(width) * std::size_t(height));
    std::uint32_t* out = rgba_.data();
    for (int row = top; row < top + height; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(globe_.viewImage.row(row)) + left;
        for (int i = 0; i < width; ++i) {
            const std::uint32_t word = in[i];
            *out++ = (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
        }
    }
    page_draw(reinterpret_cast<const std::uint8_t*>(rgba_.data()), globe_.viewImage.width(),
              globe_.viewImage.height(), left, top, width, height);
}
