/*
 * Calls are passed on to the panel or the view window; the one state kept is the size held for a
 * Start. While held, that size answers viewSize and a resize of the window does not show there;
 * otherwise the window is asked anew.
 */
#include "qt_globe_host.h"

#include "control_panel.h"
#include "draw3d_window.h"
#include "globe_error.h"

#include <QWindow>

void QtGlobeHost::bringPanelToFront()
{
    panel_.setVisible(true);
    panel_.raise();
    panel_.activateWindow();
}

PanelSnapshot QtGlobeHost::panel()
{
    return {panel_.parameterTexts(), panel_.ticked(SwitchId::Sun), panel_.ticked(SwitchId::NightLight),
            panel_.ticked(SwitchId::Clouds)};
}

FrameSwitches QtGlobeHost::switches() { return {panel_.ticked(SwitchId::Sun), panel_.ticked(SwitchId::NightLight)}; }

void QtGlobeHost::showFrame() { view_.showImageNow(); }

void QtGlobeHost::showFrameRegion(ViewRect changed)
{
    // A QRect built from two corners includes both, so right and bottom are the last changed
    // column and row: left 0 and right 9 make ten columns.
    view_.showImageNow(QRect(QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom)));
}

void QtGlobeHost::frameShown() { emit view_.frameShown(); }

bool QtGlobeHost::viewExposed()
{
    const QWindow* window = view_.windowHandle();
    return window && window->isExposed();
}

// Always a size: at the background picture's own size the core takes the picture.
std::optional<ViewSize> QtGlobeHost::viewSize() { return heldSize_ ? *heldSize_ : view_.deviceSize(); }

void QtGlobeHost::showParameterTexts(const ParameterTexts& texts) { panel_.showParameterTexts(texts); }

void QtGlobeHost::showStartError(const GlobeError& error)
{
    panel_.errorBox().show(QString::fromStdString(error.what()));
}
