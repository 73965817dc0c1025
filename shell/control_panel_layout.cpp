// The control panel's controls: kind, place, size and font of each; their
// names, captions and initial texts are the panel's table's.
#include "control_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <string_view>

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

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <typename Control>
Control* place(QWidget* panel, std::string_view name, std::string_view caption, QRect geometry,
               int fontPixels = kPanelFontPixels)
{
    auto* control = new Control(textOf(caption), panel);
    control->setObjectName(textOf(name));
    control->setGeometry(geometry);
    if (fontPixels != kPanelFontPixels)
        control->setFont(panelFont(fontPixels));
    return control;
}

// A label sizes itself to its text: where the system's font is wider than the one
// the panel was laid out with, the label grows to the right instead of cutting
// its text off.
void label(QWidget* panel, std::string_view name, std::string_view caption, QRect geometry, int fontPixels)
{
    auto* text = place<QLabel>(panel, name, caption, geometry, fontPixels);
    text->setFocusPolicy(Qt::NoFocus);
    text->resize(std::max(geometry.width(), text->sizeHint().width()), geometry.height());
}

// The caption beside a box, named after what it labels: "obs-lat-label" says
// "latitude"; "x-label" says "x =" for the pair of edges x1 and x2.
void boxLabel(QWidget* panel, BoxId box, QRect geometry, int fontPixels, std::string_view labelled = {})
{
    const BoxRow& row = RowOf(box);
    label(panel, std::string(labelled.empty() ? row.name : labelled) + "-label", row.label, geometry, fontPixels);
}

} // namespace

void TControl_Panel::addBox(BoxId id, QRect geometry)
{
    const BoxRow& row = RowOf(id);
    QLineEdit* box = place<QLineEdit>(this, row.name, row.defaultText, geometry);
    box->setEnabled(row.typed);
    boxes_[IndexOf(id)] = box;
}

void TControl_Panel::addSwitch(SwitchId id, QRect geometry, int fontPixels)
{
    const SwitchRow& row = RowOf(id);
    switches_[IndexOf(id)] = place<QCheckBox>(this, row.name, row.caption, geometry, fontPixels);
}

void TControl_Panel::addButton(CommandId id, QRect geometry)
{
    const CommandRow& row = RowOf(id);
    buttons_[IndexOf(id)] = place<QPushButton>(this, row.name, row.caption, geometry);
}

void TControl_Panel::createControls()
{
    setWindowTitle(QStringLiteral("Control Panel"));
    setFont(panelFont(kPanelFontPixels));

    addButton(CommandId::Start, {184, 138, 113, 25});
    label(this, "scale-heading", "2-D scale", {192, 10, 61, 20}, 15);
    boxLabel(this, BoxId::X1, {140, 36, 20, 20}, 15, "x");
    boxLabel(this, BoxId::Y1, {140, 62, 21, 20}, 15, "y");
    addBox(BoxId::X1, {173, 32, 39, 21});
    addBox(BoxId::X2, {225, 32, 39, 21});
    addBox(BoxId::Y1, {173, 62, 39, 21});
    addBox(BoxId::Y2, {225, 62, 39, 21});
    addButton(CommandId::Exit, {184, 198, 113, 25});
    boxLabel(this, BoxId::ObsLatit, {13, 30, 47, 20}, 15);
    addBox(BoxId::SunLongit, {80, 170, 40, 21});
    addBox(BoxId::SunLatit, {80, 140, 40, 21});
    boxLabel(this, BoxId::ObsDist, {13, 56, 55, 20}, 15);
    addBox(BoxId::ObsDist, {80, 56, 40, 21});
    addButton(CommandId::Stop, {184, 168, 113, 25});
    addSwitch(SwitchId::Sun, {8, 112, 73, 17}, 13);
    addSwitch(SwitchId::NightLight, {8, 200, 121, 17}, 13);
    addBox(BoxId::ObsLatit, {80, 24, 41, 21});
    label(this, "observer-heading", "Observer point", {40, 0, 92, 20}, 13);
    boxLabel(this, BoxId::SunLatit, {8, 144, 47, 20}, 13);
    boxLabel(this, BoxId::SunLongit, {8, 168, 59, 20}, 13);
    addSwitch(SwitchId::Clouds, {8, 88, 97, 17}, kPanelFontPixels);
    // In the free space right of the sun's boxes, outside the Tab order (Alt+N reaches it).
    addSwitch(SwitchId::SunNow, {126, 157, 52, 17}, kPanelFontPixels);
    switchBox(SwitchId::SunNow)->setFocusPolicy(Qt::NoFocus);
}

void TControl_Panel::setFocusOrder()
{
    QWidget* const order[] = {button(CommandId::Start), box(BoxId::X1),         box(BoxId::X2),
                              box(BoxId::Y1),           button(CommandId::Exit), box(BoxId::SunLongit),
                              box(BoxId::SunLatit),     box(BoxId::ObsDist),    button(CommandId::Stop),
                              switchBox(SwitchId::Sun), switchBox(SwitchId::NightLight), box(BoxId::ObsLatit),
                              switchBox(SwitchId::Clouds)};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    for (QWidget* control : order)
        control->setFocusPolicy(Qt::StrongFocus);
}
