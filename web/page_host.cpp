/*
 * Answers the globe's questions from the page's elements and puts its texts, errors and pixels
 * back there. Box texts and ticks are not cached, so each read asks the page again. Both ways to
 * show a frame go through draw, but only showFrameRegion reports to the page's counters, with a
 * time counted from composeStart_, which runPrepared or beatBegins must have set before.
 */
#include "page_host.h"

#include "page_calls.h"

#include "globe_error.h"

#include <emscripten.h>

#include <string>

std::string PageHost::boxText(BoxId box)
{
    const std::string id(RowOf(box).name);
    std::string text(64, '\0');
    const int length = page_box_text(id.c_str(), text.data(), int(text.size()));
    // The returned length leaves out the NUL, so a text of exactly 64 bytes arrives cut to 63 and
    // is read again with room for 65.
    if (length >= int(text.size())) {
        text.assign(std::size_t(length) + 1, '\0');
        page_box_text(id.c_str(), text.data(), int(text.size()));
    }
    text.resize(std::size_t(length));
    return text;
}

void PageHost::setBoxText(BoxId box, const std::string& text)
{
    page_set_box_text(std::string(RowOf(box).name).c_str(), text.c_str());
}

bool PageHost::ticked(SwitchId box) { return page_box_ticked(std::string(RowOf(box).name).c_str()) != 0; }

PanelSnapshot PageHost::panel()
{
    return {ReadBoxes([](const BoxRow& box) { return boxText(box.id); }), ticked(SwitchId::Sun),
            ticked(SwitchId::NightLight), ticked(SwitchId::Clouds)};
}

FrameSwitches PageHost::switches() { return {ticked(SwitchId::Sun), ticked(SwitchId::NightLight)}; }

void PageHost::showFrame() { draw(0, 0, globe_.viewImage.width(), globe_.viewImage.height()); }

// The frame's time is from the start of its beat to here: the turn and the
// compose.
void PageHost::showFrameRegion(ViewRect changed)
{
    // Taken before draw, so converting the pixels and handing them to the canvas do not count.
    const double composed = emscripten_get_now() - composeStart_;
    // The right and bottom edges belong to the region, hence the + 1: left 10 and right 10 are one
    // column.
    draw(changed.left, changed.top, changed.right - changed.left + 1, changed.bottom - changed.top + 1);
    page_frame_shown(composed);
}

void PageHost::beatBegins() { composeStart_ = emscripten_get_now(); }

bool PageHost::viewExposed() { return page_view_visible() != 0; }

std::optional<ViewSize> PageHost::viewSize()
{
    ViewSize size;
    page_view_size(&size.width, &size.height);
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt; // not laid out (hidden): the background picture's own size
    return size;
}

void PageHost::runPrepared()
{
    page_run_prepared();
    composeStart_ = emscripten_get_now();
}

void PageHost::showStartError(const GlobeError& error) { showError(error); }

void PageHost::showParameterTexts(const ParameterTexts& texts)
{
    ShowGestureBoxes(texts, [](const BoxRow& box, const std::string& text) { setBoxText(box.id, text); });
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
            // Swaps red and blue, leaving green and alpha in place: 0xff102030 becomes 0xff302010,
            // which little-endian memory holds as 10 20 30 ff.
            const std::uint32_t word = in[i];
            *out++ = (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
        }
    }
    page_draw(reinterpret_cast<const std::uint8_t*>(rgba_.data()), globe_.viewImage.width(),
              globe_.viewImage.height(), left, top, width, height);
}
