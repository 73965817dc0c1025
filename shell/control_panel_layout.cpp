// The control panel's controls: kind, place, size, caption and font of each.
#include "control_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// "MS Sans Serif" is asked for by name; where it is missing the system's own
// sans-serif takes its place at the same character height in pixels.
QFont panelFont(int pixelHeight)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

constexpr int kPanelFontPixels = 10;

template <typename Control>
Control* place(QWidget* panel, const char* caption, QRect geometry, int fontPixels = kPanelFontPixels)
{
    auto* control = new Control(QString::fromLatin1(caption), panel);
    control->setGeometry(geometry);
    if (fontPixels != kPanelFontPixels)
        control->setFont(panelFont(fontPixels));
    return control;
}

// A label sizes itself to its text: where the system's font is wider than the one
// the panel was laid out with, the label grows to the right instead of cutting
// its text off.
QLabel* label(QWidget* panel, const char* caption, QRect geometry, int fontPixels)
{
    QLabel* text = place<QLabel>(panel, caption, geometry, fontPixels);
    text->setFocusPolicy(Qt::NoFocus);
    text->resize(std::max(geometry.width(), text->sizeHint().width()), geometry.height());
    return text;
}

} // namespace

void TControl_Panel::createControls()
{
    setWindowTitle(QStringLiteral("Control Panel"));
    setFont(panelFont(kPanelFontPixels));
    const ParameterTexts initial;

    Start_Button = place<QPushButton>(this, "Start", {184, 138, 113, 25});
    LabelScale = label(this, "2-D scale", {192, 10, 61, 20}, 15);
    LabelX = label(this, "x =", {140, 36, 20, 20}, 15);
    LabelY = label(this, "y =", {140, 62, 21, 20}, 15);
    EditX1 = place<QLineEdit>(this, initial.X1.c_str(), {173, 32, 39, 21});
    EditX2 = place<QLineEdit>(this, initial.X2.c_str(), {225, 32, 39, 21});
    EditY1 = place<QLineEdit>(this, initial.Y1.c_str(), {173, 62, 39, 21});
    EditY2 = place<QLineEdit>(this, initial.Y2.c_str(), {225, 62, 39, 21});
    EditY2->setEnabled(false);
    Exit_Button = place<QPushButton>(this, "Exit", {184, 198, 113, 25});
    LabelObsLatit = label(this, "latitude", {13, 30, 47, 20}, 15);
    EditSunLongit = place<QLineEdit>(this, initial.SunLongit.c_str(), {80, 170, 40, 21});
    EditSunLatit = place<QLineEdit>(this, initial.SunLatit.c_str(), {80, 140, 40, 21});
    LabelObsDist = label(this, "distance", {13, 56, 55, 20}, 15);
    EditObsDist = place<QLineEdit>(this, initial.ObsDist.c_str(), {80, 56, 40, 21});
    Stop_Button = place<QPushButton>(this, "Stop", {184, 168, 113, 25});
    CheckBoxSun = place<QCheckBox>(this, "Sun", {8, 112, 73, 17}, 13);
    CheckBoxLights = place<QCheckBox>(this, "night light", {8, 200, 121, 17}, 13);
    EditObsLatit = place<QLineEdit>(this, initial.ObsLatit.c_str(), {80, 24, 41, 21});
    LabelObserver = label(this, "Observer point", {40, 0, 92, 20}, 13);
    LabelSunLatit = label(this, "latitude", {8, 144, 47, 20}, 13);
    LabelSunLongit = label(this, "longitude", {8, 168, 59, 20}, 13);
    CheckClouds = place<QCheckBox>(this, "Clouds", {8, 88, 97, 17});
    // In the free space right of the sun's boxes, outside the Tab order (Alt+N reaches it).
    CheckSunNow = place<QCheckBox>(this, "&now", {126, 157, 52, 17});
    CheckSunNow->setFocusPolicy(Qt::NoFocus);
}

void TControl_Panel::setFocusOrder()
{
    QWidget* const order[] = {Start_Button,  EditX1,       EditX2,      EditY1,  Exit_Button,
                              EditSunLongit, EditSunLatit, EditObsDist, Stop_Button, CheckBoxSun,
                              CheckBoxLights, EditObsLatit, CheckClouds};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    for (QWidget* control : order)
        control->setFocusPolicy(Qt::StrongFocus);
}
