#pragma once

#include "draw3d_window.h"
#include "globe_host.h"

#include <optional>
#include <utility>

class TControl_Panel;

// The Start's and the beats' way to the windows: the panel's snapshot read,
// the view window told.
class QtGlobeHost : public GlobeHost {
public:
    QtGlobeHost(TControl_Panel& panel, TDraw3D& view) : panel_(panel), view_(view) {}

    PanelSnapshot panel() override;
    FrameSwitches switches() override;
    bool viewExposed() override;
    std::optional<ViewSize> viewSize() override;
    void bringPanelToFront() override;
    void showFrame() override;
    void showFrameRegion(ViewRect changed) override;
    void frameShown() override;
    void showStartError(const GlobeError& error) override;
    void showParameterTexts(const ParameterTexts& texts) override;

    // A Start takes the view's size at its click: held from then on until
    // released, so that its two loads of the background and its passes agree.
    void holdViewSize() { heldSize_ = view_.deviceSize(); }
    // The size held, if any; from now on the window's own again.
    std::optional<ViewSize> releaseViewSize() { return std::exchange(heldSize_, std::nullopt); }

private:
    TControl_Panel& panel_;
    TDraw3D& view_;
    std::optional<ViewSize> heldSize_;
};
