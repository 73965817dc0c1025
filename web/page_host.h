#pragma once

#include "globe.h"
#include "globe_host.h"

#include <cstdint>
#include <exception>
#include <vector>

// The web page as the globe's host: the boxes and check boxes are the page's
// inputs, the view image is drawn on its canvas, and the event step gives the
// browser its turn until its next animation frame, so the globe turns once a
// frame of the screen. Clicks run while the core waits there: they reach the
// globe through the same commands as the program's panel (panel_commands.cpp).
class PageHost : public GlobeHost {
public:
    explicit PageHost(Globe& globe) : globe_(globe) {}

    void bringPanelToFront() override {}
    ParameterTexts parameterTexts() override;
    bool sunTicked() override;
    bool nightLightTicked() override;
    bool cloudsTicked() override;
    void showFrame() override;
    void showFrameRegion(RegionCut changed) override;
    void runPendingEvents() override;
    bool viewExposed() override;
    void runPrepared() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

    // Shows a command's error under the panel, as the program's error box does.
    static void showError(const std::exception& error);

    // While unseen the host shows nothing and tells the page nothing, never
    // waits for the browser, has Sun unticked and stops a run after its first
    // frame: a Start rehearsed before anyone clicks (panel_commands.cpp).
    void setUnseen(bool unseen) { unseen_ = unseen; }

private:
    // The pixels of the view image from (left, top), width x height, onto the canvas.
    void draw(int left, int top, int width, int height);

    Globe& globe_;
    std::vector<std::uint32_t> rgba_; // one word a pixel, bytes red, green, blue, alpha
    double composeStart_ = 0.0;       // when the step that composes the next frame began
    bool unseen_ = false;
};

