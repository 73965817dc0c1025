#pragma once

#include "globe.h"
#include "globe_host.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

// The web page as the globe's host: the boxes and check boxes are the page's
// inputs, the view image is drawn on its canvas, and the page's script gives
// a run its beats from the browser's animation frames (globe_beat), so the
// globe turns once a frame of the screen. Clicks run between two beats: they
// reach the globe through the same commands as the program's panel
// (panel_commands.cpp).
class PageHost : public GlobeHost {
public:
    explicit PageHost(Globe& globe) : globe_(globe) {}

    PanelSnapshot panel() override;
    FrameSwitches switches() override;
    bool viewExposed() override;
    // The canvas's size in device pixels, as the page's layout gives it.
    std::optional<ViewSize> viewSize() override;
    void showFrame() override;
    void showFrameRegion(ViewRect changed) override;
    void runPrepared() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

    // Shows a command's error under the panel, as the program's error box does.
    static void showError(const std::exception& error);
    // The page's boxes and switches, each the element with its name in the panel's table.
    static std::string boxText(BoxId box);
    static void setBoxText(BoxId box, const std::string& text);
    static bool ticked(SwitchId box);
    // A beat begins: its frame's time counts from here.
    void beatBegins();

private:
    // The pixels of the view image from (left, top), width x height, onto the canvas.
    void draw(int left, int top, int width, int height);

    Globe& globe_;
    std::vector<std::uint32_t> rgba_; // one word a pixel, bytes red, green, blue, alpha
    double composeStart_ = 0.0;       // when the beat that composes the next frame began
};

