#pragma once

#include "draw3d_window.h"
#include "frame_pacer.h"
#include "globe_host.h"

class TControl_Panel;

// The Start command's and the frame loop's way to the windows.
class QtGlobeHost : public GlobeHost {
public:
    QtGlobeHost(TControl_Panel& panel, TDraw3D& view) : panel_(panel), view_(view), pacer_(view) {}

    void bringPanelToFront() override;
    ParameterTexts parameterTexts() override;
    bool sunTicked() override;
    bool nightLightTicked() override;
    bool cloudsTicked() override;
    void showFrame() override;
    void showFrameRegion(RegionCut changed) override;
    void runPendingEvents() override;
    void frameShown() override;
    bool viewExposed() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

    FramePacer& pacer() { return pacer_; }

private:
    TControl_Panel& panel_;
    TDraw3D& view_;
    FramePacer pacer_;
};
