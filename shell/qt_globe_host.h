#pragma once

#include "draw3d_window.h"
#include "globe_host.h"
#include "pixel_colour.h"

#include <functional>

class TControl_Panel;

// A frame composed in place of the program's (GlobeHost::composeFrame).
using FrameComposing = std::function<void(Globe& globe, FrameSwitches switches)>;

// The Start's and the beats' way to the windows: the panel's snapshot read,
// the view window told.
class QtGlobeHost : public GlobeHost {
public:
    QtGlobeHost(TControl_Panel& panel, TDraw3D& view) : panel_(panel), view_(view) {}

    PanelSnapshot panel() override;
    bool viewExposed() override;
    void bringPanelToFront() override;
    void composeFrame(Globe& globe, FrameSwitches switches) override;
    void showFrame() override;
    void showFrameRegion(RegionCut changed) override;
    void frameShown() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

    // The frames the beats show are composed by `compose` from now on.
    void composeFramesBy(FrameComposing compose) { composeInstead_ = std::move(compose); }

private:
    TControl_Panel& panel_;
    TDraw3D& view_;
    FrameComposing composeInstead_; // empty: the program's frames
};
