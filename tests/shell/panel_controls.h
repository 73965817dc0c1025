#pragma once

#include "control_panel.h"
#include "panel_table.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtGlobal>

#include <string_view>

// The panel's widgets, for a test that clicks them with the mouse, moves the
// focus or measures them: found by the object name the panel gives each, the
// name in the panel's table ("obs-lat"; the label beside it "obs-lat-label";
// the headings "observer-heading" and "scale-heading"). Texts, switches and
// clicks go through the panel's own calls (setBoxText, ticked, click).
template <typename Control = QWidget>
Control* PanelControl(const TControl_Panel& panel, std::string_view name)
{
    const QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
    auto* control = panel.findChild<Control*>(objectName, Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("the panel has no control named %s", qPrintable(objectName));
    return control;
}

inline QLineEdit* PanelBox(const TControl_Panel& panel, BoxId id)
{
    return PanelControl<QLineEdit>(panel, RowOf(id).name);
}

inline QCheckBox* PanelSwitch(const TControl_Panel& panel, SwitchId id)
{
    return PanelControl<QCheckBox>(panel, RowOf(id).name);
}

inline QPushButton* PanelButton(const TControl_Panel& panel, CommandId id)
{
    return PanelControl<QPushButton>(panel, RowOf(id).name);
}
