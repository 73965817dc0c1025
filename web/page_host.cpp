#include "page_host.h"

#include "page_calls.h"

#include "globe_error.h"

#include <emscripten.h>

#include <string>

namespace {

// The text of the page's input with this id.
std::string BoxText(const char* id)
{
    std::string text(64, '\0');
    const int length = page_box_text(id, text.data(), int(text.size()));
    if (length >= int(text.size())) {
        text.assign(std::size_t(length) + 1, '\0');
        page_box_text(id, text.data(), int(text.size()));
    }
    text.resize(std::size_t(length));
    return text;
}

} // namespace

ParameterTexts PageHost::parameterTexts()
{
    ParameterTexts texts;
    texts.X1 = BoxText("x1");
    texts.X2 = BoxText("x2");
    texts.Y1 = BoxText("y1");
    texts.Y2 = BoxText("y2");
    texts.ObsLatit = BoxText("obs-lat");
    texts.ObsDist = BoxText("obs-dist");
    texts.SunLongit = BoxText("sun-lon");
    texts.SunLatit = BoxText("sun-lat");
    return texts;
}

// Unseen, Sun is off: a frame then takes no night-light draw.
bool PageHost::sunTicked() { return !unseen_ && page_box_ticked("sun") != 0; }
bool PageHost::nightLightTicked() { return !unseen_ && page_box_ticked("lights") != 0; }
bool PageHost::cloudsTicked() { return page_box_ticked("clouds") != 0; }

void PageHost::showFrame()
{
    if (!unseen_)
        draw(0, 0, globe_.viewImage.width(), globe_.viewImage.height());
}

// The frame's time is from the end of the event step before it to here: the
// turn and the compose.
void PageHost::showFrameRegion(RegionCut changed)
{
    if (unseen_)
        return;
    const double composed = emscripten_get_now() - composeStart_;
    draw(changed.left, changed.top, changed.right - changed.left + 1, changed.bottom - changed.top + 1);
    page_frame_shown(composed);
}

void PageHost::runPendingEvents()
{
    if (!unseen_)
        page_wait_for_next_frame();
    composeStart_ = emscripten_get_now();
}

bool PageHost::viewExposed() { return page_view_visible() != 0; }

void PageHost::runPrepared()
{
    if (unseen_) {
        globe_.runControl.requestStop();
        return;
    }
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
