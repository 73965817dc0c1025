#include "qt_globe_host.h"

#include "control_panel.h"
#include "draw3d_window.h"
#include "globe_error.h"

#include <QCheckBox>
#include <QWindow>

void QtGlobeHost::bringPanelToFront()
{
    panel_.setVisible(true);
    panel_.raise();
    panel_.activateWindow();
}

ParameterTexts QtGlobeHost::parameterTexts() { return panel_.parameterTexts(); }

bool QtGlobeHost::sunTicked() { return panel_.CheckBoxSun->isChecked(); }

bool QtGlobeHost::nightLightTicked() { return panel_.CheckBoxLights->isChecked(); }

bool QtGlobeHost::cloudsTicked() { return panel_.CheckClouds->isChecked(); }

void QtGlobeHost::showFrame() { view_.showImageNow(); }

void QtGlobeHost::showFrameRegion(RegionCut changed)
{
    view_.showImageNow(QRect(QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom)));
}

void QtGlobeHost::frameShown() { emit view_.frameShown(); }

void QtGlobeHost::runPendingEvents() { pacer_.runEventsUntilNextRefresh(); }

bool QtGlobeHost::viewExposed()
{
    const QWindow* window = view_.windowHandle();
    return window && window->isExposed();
}

void QtGlobeHost::showParameterTexts(const ParameterTexts& texts) { panel_.showParameterTexts(texts); }

void QtGlobeHost::showStartError(const GlobeError& error)
{
    panel_.errorBox().show(QString::fromStdString(error.what()));
}
