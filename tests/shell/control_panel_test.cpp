/*
 * Drives the control panel with focus changes, keys and clicks, and checks what its boxes, the
 * globe's scene and the error box hold afterwards. Each test builds its own ShellFixture, so no
 * box text, picture or error carries over to the next. The tests that depend on focus follow one
 * order: activate the window, fill the boxes, then leave a box or press a key, since that last
 * step is what makes the panel compute. Errors are read from the fixture's list, and an empty list
 * is part of the expected result in many tests.
 */
#include "control_panel_test.h"

#include "box_room.h"
#include "panel_controls.h"
#include "shell_fixture.h"
#include "sun_of_now.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// The casts go by base class, so check boxes and push buttons both pass as QAbstractButton.
// Whatever is neither a button nor a line edit is taken for a label, so callers may pass only
// these three kinds.
QString captionOf(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return qobject_cast<const QLabel*>(control)->text();
}

// Qt reports a focus widget, and sends focus events, only in an active window. Tests that move the
// focus call this before anything else.
void activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Moves the focus from one control to another, as a click or Tab would.
void moveFocus(QWidget* from, QWidget* to)
{
    // The first control has to hold the focus before it can lose it; without this step the next
    // line would make no box send its "left" event.
    from->setFocus(Qt::OtherFocusReason);
    to->setFocus(Qt::TabFocusReason);
}

// Fills the three edges a user can type. The fourth, Y2, is left out because the panel works it
// out from these and the shape of the view image.
void setBoxes(TControl_Panel& panel, const char* x1, const char* x2, const char* y1)
{
    panel.setBoxText(BoxId::X1, QString::fromLatin1(x1));
    panel.setBoxText(BoxId::X2, QString::fromLatin1(x2));
    panel.setBoxText(BoxId::Y1, QString::fromLatin1(y1));
}

} // namespace

void ControlPanelTest::controlsStandWhereTheTablePutsThem()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    QCOMPARE(p.windowTitle(), QStringLiteral("Control Panel"));

    struct Row {
        QWidget* control;
        // Position and size in panel pixels; for a label the width is a lower bound.
        QRect place;
        const char* caption;
        int fontPixels;
    };
    const auto c = [&p](const char* name) { return PanelControl(p, name); };
    const Row table[] = {
        {c("start"), {184, 138, 113, 25}, "Start", 10},       {c("scale-heading"), {192, 10, 61, 20}, "2-D scale", 15},
        {c("x-label"), {140, 36, 20, 20}, "x =", 15},         {c("y-label"), {140, 62, 21, 20}, "y =", 15},
        {c("x1"), {173, 32, 39, 21}, "-1.2", 10},             {c("x2"), {225, 32, 39, 21}, "2.5", 10},
        {c("y1"), {173, 62, 39, 21}, "-1.2", 10},             {c("y2"), {225, 62, 39, 21}, "1.57", 10},
        {c("exit"), {184, 198, 113, 25}, "Exit", 10},         {c("obs-lat-label"), {13, 30, 47, 20}, "latitude", 15},
        {c("sun-lon"), {80, 170, 40, 21}, "49", 10},          {c("sun-lat"), {80, 140, 40, 21}, "13", 10},
        {c("obs-dist-label"), {13, 56, 55, 20}, "distance", 15}, {c("obs-dist"), {80, 56, 40, 21}, "100", 10},
        {c("stop"), {184, 168, 113, 25}, "Stop", 10},         {c("sun"), {8, 112, 73, 17}, "Sun", 13},
        {c("lights"), {8, 200, 121, 17}, "night light", 13},  {c("obs-lat"), {80, 24, 41, 21}, "15", 10},
        {c("observer-heading"), {40, 0, 92, 20}, "Observer point", 13},
        {c("sun-lat-label"), {8, 144, 47, 20}, "latitude", 13},
        {c("sun-lon-label"), {8, 168, 59, 20}, "longitude", 13}, {c("clouds"), {8, 88, 97, 17}, "Clouds", 10},
        {c("sun-now"), {126, 157, 52, 17}, "&now", 10},
    };
    for (const Row& row : table) {
        const bool isLabel = qobject_cast<QLabel*>(row.control) != nullptr;
        if (isLabel) {
            // Labels keep their place and height and grow to fit their text.
            QCOMPARE(row.control->pos(), row.place.topLeft());
            QCOMPARE(row.control->height(), row.place.height());
            // Both bounds are needed: the table's width keeps the layout, the size hint keeps the
            // caption from being cut where the font runs wider.
            QVERIFY(row.control->width() >= row.place.width());
            QVERIFY(row.control->width() >= row.control->sizeHint().width());
        } else {
            QCOMPARE(row.control->geometry(), row.place);
        }
        QCOMPARE(captionOf(row.control), QString::fromLatin1(row.caption));
        QCOMPARE(row.control->font().pixelSize(), row.fontPixels);
        // QFont::family() gives the family asked for, not the one found, so this holds on machines
        // without that font.
        QCOMPARE(row.control->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(p.rect().contains(row.control->geometry()));
        if (isLabel)
            QCOMPARE(row.control->focusPolicy(), Qt::NoFocus);
        // Compares the real geometry, so a label that grew too far is caught: "x =" starts at 140
        // and the X1 box at 173, which leaves it 33 pixels at most. A control is not compared with
        // itself.
        for (const Row& other : table)
            QVERIFY2(other.control == row.control || !row.control->geometry().intersects(other.control->geometry()),
                     qPrintable(row.control->objectName() + QLatin1Char(' ') + captionOf(row.control) + " overlaps " +
                                captionOf(other.control)));
    }
    // The top edge is computed, not typed. Being disabled also keeps this box out of the Tab order
    // tested below.
    QVERIFY(!PanelBox(p, BoxId::Y2)->isEnabled());
    for (const SwitchRow& box : kSwitches)
        QVERIFY(!p.ticked(box.id));
}

void ControlPanelTest::tabVisitsTheControlsInOrder()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    // Thirteen stops. The walk sets out from Start and must come back to it, which shows that the
    // chain closes. Y2 is absent because it is disabled, and "now" because Tab does not stop
    // there; its key is Alt+N.
    const QList<QWidget*> order = {
        PanelBox(p, BoxId::X1),         PanelBox(p, BoxId::X2),           PanelBox(p, BoxId::Y1),
        PanelButton(p, CommandId::Exit), PanelBox(p, BoxId::SunLongit),    PanelBox(p, BoxId::SunLatit),
        PanelBox(p, BoxId::ObsDist),    PanelButton(p, CommandId::Stop),  PanelSwitch(p, SwitchId::Sun),
        PanelSwitch(p, SwitchId::NightLight), PanelBox(p, BoxId::ObsLatit), PanelSwitch(p, SwitchId::Clouds),
        PanelButton(p, CommandId::Start)};
    PanelButton(p, CommandId::Start)->setFocus();
    for (QWidget* next : order) {
        // The key goes to whichever control has the focus now, so each step depends on the one
        // before and the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void ControlPanelTest::leavingABoxWritesTheTopEdge_data()
{
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("y1");
    QTest::addColumn<QString>("topEdge");
    // Top edge = y1 + (x2 - x1) * image height / image width. The view image is 4:3 here, so this
    // row gives -1.2 + 3.7 * 0.75 = 1.575, written with two decimals as 1.57.
    QTest::newRow("initial texts") << "-1.2" << "2.5" << "-1.2" << "1.57";
    QTest::newRow("unit width") << "0" << "1" << "0" << "0.75";
    // -0.751 + 0.75 = -0.001: rounded to two decimals the value is zero, but the text keeps its
    // minus sign.
    QTest::newRow("just below zero") << "0" << "1" << "-0.751" << "-0.00";
    QTest::newRow("negative") << "0" << "1" << "-3.25" << "-2.50";
    // Reading stops at the first character that cannot belong to the number, so "0x" counts as 0
    // and "1,5" as 1, and the width is 1.
    QTest::newRow("text read by the box rule") << "0x" << "1,5" << "0" << "0.75";
    // The width is 184.33, so the top edge is -99.99 + 138.2475 = 38.2575. Long texts like these
    // also test the room in the Y2 box.
    QTest::newRow("as wide as a zoom makes it") << "-195.9" << "-11.57" << "-99.99" << "38.26";
}

void ControlPanelTest::leavingABoxWritesTheTopEdge()
{
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    QFETCH(QString, y1);
    QFETCH(QString, topEdge);
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    // A marker no computation can produce. Without it the first row would pass even if nothing
    // were written, as the box already starts with 1.57.
    p.setBoxText(BoxId::Y2, QStringLiteral("unchanged"));
    setBoxes(p, qPrintable(x1), qPrintable(x2), qPrintable(y1));
    moveFocus(PanelBox(p, BoxId::X1), PanelBox(p, BoxId::ObsDist));
    QCOMPARE(p.boxText(BoxId::Y2), topEdge);
    QVERIFY(ShowsWholeText(*PanelBox(p, BoxId::Y2)));
    QVERIFY(f.errors.isEmpty());
}

// Return and Enter in a 2-D window box write the top edge as leaving it does;
// the focus stays in the box.
void ControlPanelTest::returnInABoxWritesTheTopEdge()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    for (const BoxId edge : {BoxId::X1, BoxId::X2, BoxId::Y1}) {
        QLineEdit* box = PanelBox(p, edge);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // The focus moves before the texts are set: leaving the previous box writes the top
            // edge too, and would overwrite the marker if it came later.
            box->setFocus(Qt::TabFocusReason);
            setBoxes(p, "0", "1", "0");
            p.setBoxText(BoxId::Y2, QStringLiteral("unchanged"));
            p.setBoxText(edge, edge == BoxId::X1 ? QStringLiteral("0.2") : edge == BoxId::X2 ? QStringLiteral("3") : "1");
            QTest::keyClick(box, key);
            // One edge differs from the window 0, 1, 0 each time: (1 - 0.2) * 0.75 = 0.60, 3 *
            // 0.75 = 2.25 and 1 + 0.75 = 1.75.
            const QString expected = edge == BoxId::X1 ? "0.60" : edge == BoxId::X2 ? "2.25" : "1.75";
            QCOMPARE(p.boxText(BoxId::Y2), expected);
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }
    QVERIFY(f.errors.isEmpty());
}

// Every control says what it holds (in what unit, for a box); the "now" box
// names the key that reaches it, and the view its gestures and keys.
void ControlPanelTest::everyControlHasAHint()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    const QList<QWidget*> controls = p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The table of places above has 23 controls. The lower bound keeps the loop from passing on a
    // list that came back short or empty.
    QVERIFY(controls.size() >= 23);
    for (const QWidget* control : controls)
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(captionOf(control) + " has no tooltip"));
    const QLineEdit* observerLatitude = PanelBox(p, BoxId::ObsLatit);
    QVERIFY(observerLatitude->toolTip().startsWith(QStringLiteral("Observer latitude, degrees, −90 … 90")));
    QVERIFY(PanelBox(p, BoxId::X1)->toolTip().startsWith(QStringLiteral("Left edge of the 2-D window")));
    QCOMPARE(PanelControl(p, "obs-lat-label")->toolTip(), observerLatitude->toolTip());
    const QCheckBox* nowBox = PanelSwitch(p, SwitchId::SunNow);
    // The key is derived from the "&" in the caption, so a changed caption fails here unless the
    // tooltip names the new key.
    const QString nowKey = QKeySequence::mnemonic(nowBox->text()).toString(QKeySequence::NativeText);
    QCOMPARE(nowKey, QStringLiteral("Alt+N"));
    QVERIFY2(nowBox->toolTip().contains(QLatin1Char('(') + nowKey + QLatin1Char(')')), qPrintable(nowBox->toolTip()));
    for (const char* gesture : {"Drag", "Wheel", "arrows", "Escape", "Home", "Double-click", "F11"})
        QVERIFY(p.Draw3D().toolTip().contains(QLatin1String(gesture)));
}

void ControlPanelTest::topEdgeFollowsTheViewImageSize()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    // The size has to change before a box is left, as the top edge is computed at that moment: 0 +
    // 1 * 128 / 1024 = 0.125.
    p.Draw3D().SetImageSize(1024, 128);
    setBoxes(p, "0", "1", "0");
    moveFocus(PanelBox(p, BoxId::Y1), PanelBox(p, BoxId::X2));
    QCOMPARE(p.boxText(BoxId::Y2), QStringLiteral("0.13"));
    // The scene keeps the exact value; only the text in the box is rounded, to 0.13.
    QCOMPARE(f.globe->scene.Y2, 0.125);
}

void ControlPanelTest::aClickOnStartAfterAnEditUpdatesTheTopEdgeFirst()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    QString topEdgeWhenStartRan;
    // The presenter runs while Start is still under way, so it catches the top edge as it stood at
    // the failure. Read after the click, the box could not tell whether it was written before or
    // after the load.
    p.errorBox().setPresenter([&](const QString& text) {
        topEdgeWhenStartRan = p.boxText(BoxId::Y2);
        f.errors << text;
    });
    PanelBox(p, BoxId::X1)->setFocus();
    setBoxes(p, "0", "1", "0");
    QTest::mouseClick(PanelButton(p, CommandId::Start), Qt::LeftButton);
    // The folder holds no pictures, so Start ends at its first load, after SetY2.
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(QStringLiteral("VESZEM1.png")), qPrintable(f.errors[0]));
    QCOMPARE(topEdgeWhenStartRan, QStringLiteral("0.75"));
}

void ControlPanelTest::anOverflowingBoxShowsTheErrorAndKeepsTheTopEdge()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    // 1e309 is beyond the largest double, about 1.8e308.
    setBoxes(p, "2", "1e309", "0");
    moveFocus(PanelBox(p, BoxId::X2), PanelBox(p, BoxId::ObsLatit));
    QCOMPARE(f.errors, QStringList{QStringLiteral("Floating point overflow.")});
    QCOMPARE(p.boxText(BoxId::Y2), QStringLiteral("1.57"));
    // The boxes are taken in order and the reading ends at the one that overflows: X1 has already
    // reached the scene, X2 has not.
    QCOMPARE(f.globe->scene.X1, 2.0);
    QCOMPARE(f.globe->scene.X2, 0.0);
}

void ControlPanelTest::readParametersTakesEveryBox()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    p.setBoxText(BoxId::ObsLatit, QStringLiteral("1,5"));
    p.setBoxText(BoxId::ObsDist, QStringLiteral(""));
    p.setBoxText(BoxId::SunLongit, QStringLiteral("1.5e2"));
    p.ReadParameters();
    const SceneState& s = f.globe->scene;
    QCOMPARE(s.X1, -1.2);
    QCOMPARE(s.X2, 2.5);
    QCOMPARE(s.Y1, -1.2);
    // Taken from the box's text, not computed anew, which would give 1.575.
    QCOMPARE(s.Y2, 1.57);
    // The observer's longitude has no box on the panel, so this value does not come from a text.
    QCOMPARE(s.ObsLongit, 1.0);
    QCOMPARE(s.ObsLatit, 1.0);
    QCOMPARE(s.ObsDist, 0.0);
    QCOMPARE(s.SunLongit, 150.0);
    QCOMPARE(s.SunLatit, 13.0);
}

void ControlPanelTest::stopSetsTheFlag()
{
    ShellFixture f;
    // No Start came before this: the click alone sets the flag, whether or not a globe is turning.
    QTest::mouseClick(PanelButton(*f.panel, CommandId::Stop), Qt::LeftButton);
    QVERIFY(f.globe->runControl.stopRequested());
}

void ControlPanelTest::cloudsLoadsItsTwoNames()
{
    ShellFixture f;
    // Each picture has its own width, so the width tells which file was loaded: 2 for the clouds,
    // 3 for MapEarth.png. EarthMap.png, 4 wide, is there to show that unticking does not pick it.
    f.writePicture("Earthclouds.png", 2, 1, 250, 250, 250);
    f.writePicture("MapEarth.png", 3, 1, 10, 20, 200);
    f.writePicture("EarthMap.png", 4, 1, 1, 2, 3);
    const TFormOfTexture& maps = f.globe->FormOfTexture;
    std::uint8_t r = 0, g = 0, b = 0;

    QCheckBox* clouds = PanelSwitch(*f.panel, SwitchId::Clouds);
    QTest::mouseClick(clouds, Qt::LeftButton);
    QVERIFY(f.panel->ticked(SwitchId::Clouds));
    QCOMPARE(maps.ImageHelp.width(), 2);
    maps.GetDayTexel(1, 0, r, g, b);
    QCOMPARE((std::array<int, 3>{r, g, b}), (std::array<int, 3>{250, 250, 250}));

    QTest::mouseClick(clouds, Qt::LeftButton);
    QCOMPARE(maps.ImageHelp.width(), 3);
    // Three different channel values, so that swapped red and blue would show.
    maps.GetDayTexel(2, 0, r, g, b);
    QCOMPARE((std::array<int, 3>{r, g, b}), (std::array<int, 3>{10, 20, 200}));
    QVERIFY(f.errors.isEmpty());
}

void ControlPanelTest::aMissingCloudsPictureShowsTheErrorAndKeepsTheMap()
{
    ShellFixture f;
    Image24& help = f.globe->FormOfTexture.ImageHelp;
    help.resize(5, 4);
    help.fill(7, 8, 9);
    // A copy, since help is a reference to the live map. Comparing whole images catches a failed
    // load that resized or cleared the map before giving up.
    const Image24 before = help;
    QTest::mouseClick(PanelSwitch(*f.panel, SwitchId::Clouds), Qt::LeftButton);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(QStringLiteral("Earthclouds.png")), qPrintable(f.errors[0]));
    QVERIFY(f.errors[0].endsWith(QLatin1Char('.')));
    QVERIFY(help == before);
}

// Alt+N ticks "now": the sun's boxes take the point under the sun at the
// current minute, and follow the clock while the box stays ticked; typing
// into a sun box unticks it and the boxes keep what they show.
void ControlPanelTest::theNowBoxPutsTheSunOverheadAndFollowsTheClock()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    activate(p);
    // The sun moves west one degree in 240 seconds, so counting the 59 seconds would shift the
    // longitude by about a quarter of a degree; the expected .46 is that of 12:00 sharp.
    UtcSeconds now = ParseUtcMoment("2026-06-21T12:00:59Z");
    // The clock reads the local variable by reference, so assigning to now moves the time.
    p.sunOfNow().setClock([&now] { return now; });
    const auto sunBoxes = [&p] { return QStringList{p.boxText(BoxId::SunLatit), p.boxText(BoxId::SunLongit)}; };

    // Through the window, as a key press comes from the desktop, so that the accelerator applies.
    QTest::keyClick(p.windowHandle(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(p.ticked(SwitchId::SunNow)); // an accelerator clicks after the button has shown itself pressed
    QCOMPARE(sunBoxes(), (QStringList{"23.44", ".46"}));

    now = ParseUtcMoment("2026-12-21T20:50:10Z");
    p.sunOfNow().followTheClock();
    // 20:50 is 8 h 50 min past noon, at 15 degrees an hour 132.5 degrees west; the sun running
    // slightly ahead of the clock in December adds the other 0.4.
    QCOMPARE(sunBoxes(), (QStringList{"-23.44", "-132.9"}));

    QLineEdit* sunLongitude = PanelBox(p, BoxId::SunLongit);
    sunLongitude->setFocus();
    // With the cursor at the end, Backspace removes the last digit, so "-132.9" becomes "-132.",
    // an edit that is easy to recognise below.
    sunLongitude->end(false);
    QTest::keyClick(sunLongitude, Qt::Key_Backspace);
    QVERIFY(!p.ticked(SwitchId::SunNow));
    now = ParseUtcMoment("2026-06-21T12:00Z");
    // Back at the June moment, a panel still following the clock would write 23.44 again; the
    // half-edited text must stay.
    p.sunOfNow().followTheClock();
    QCOMPARE(sunBoxes(), (QStringList{"-23.44", "-132."}));
    QVERIFY(f.errors.isEmpty());
}

// Through a year, hour by hour (the sun's latitude from one tropic to the
// other, its longitude all the way round), both sun boxes show the whole of
// what the "now" box writes.
void ControlPanelTest::theNowBoxWritesTextsTheSunBoxesShowWhole()
{
    ShellFixture f;
    TControl_Panel& p = *f.panel;
    UtcSeconds now = ParseUtcMoment("2026-01-01T00:07:00Z");
    p.sunOfNow().setClock([&now] { return now; });
    p.setTicked(SwitchId::SunNow, true);
    // The extra minute moves the step through all minutes of the hour instead of repeating minute
    // 7. The 8760 steps cover about 371 days, a little more than a year.
    constexpr UtcSeconds kHourAndAMinute = 3660;
    for (int hour = 0; hour < 365 * 24; ++hour, now += kHourAndAMinute) {
        p.sunOfNow().followTheClock();
        for (const QLineEdit* box : {PanelBox(p, BoxId::SunLatit), PanelBox(p, BoxId::SunLongit)})
            QVERIFY2(ShowsWholeText(*box), qPrintable(box->text() + " does not fit"));
    }
}
