// The tooltips of the control panel: what each control holds and in what unit,
// from the table the page takes its titles from.
#include "control_panel.h"

#include "tool_tip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>
#include <utility>

void TControl_Panel::setHints()
{
    // A label says what its box says.
    const std::pair<QWidget*, std::string_view> hints[] = {
        {LabelObserver, "observer"}, {LabelObsLatit, "obs-lat"}, {EditObsLatit, "obs-lat"},
        {LabelObsDist, "obs-dist"},  {EditObsDist, "obs-dist"},  {LabelScale, "scale"},
        {LabelX, "x"},               {LabelY, "y"},              {EditX1, "x1"},
        {EditX2, "x2"},              {EditY1, "y1"},             {EditY2, "y2"},
        {CheckBoxSun, "sun"},        {LabelSunLatit, "sun-lat"}, {EditSunLatit, "sun-lat"},
        {LabelSunLongit, "sun-lon"}, {EditSunLongit, "sun-lon"}, {CheckSunNow, "now"},
        {CheckBoxLights, "lights"},  {CheckClouds, "clouds"},    {Start_Button, "start"},
        {Stop_Button, "stop"},       {Exit_Button, "exit"},
    };
    for (const auto& [control, id] : hints)
        control->setToolTip(ToolTipOf(id));
}
