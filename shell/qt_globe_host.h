#pragma once

#include "draw3d_window.h"
#include "globe_host.h"

class TControl_Panel;

// The Start's and the beats' way to the windows: the panel's snapshot read,
// the view window told.
class QtGlobeHost : public GlobeHost {
public:
    QtGlobeHost(TControl_Panel& panel, TDraw3D& view) : panel_(panel), view_(view) {}

    PanelSnapshot panel() override;
    FrameSwitches switches() override;
    bool viewExposed() override;
    void bringPanelToFront() override;
    void showFrame() override;
    void showFrameRegion(ViewRect changed) override;
    void frameShown() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

private:
    TControl_Panel& panel_;
    TDraw3D& view_;
};
