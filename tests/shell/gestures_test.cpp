#include "gestures_test.h"

#include "box_gestures.h"
#include "box_room.h"
#include "globe_error.h"
#include "grabbed_tilt.h"
#include "number_text.h"
#include "panel_controls.h"
#include "picture_folder.h"
#include "started_panel.h"
#include "surface_points.h"
#include "tool_run.h"
#include "top_edge.h"
#include "turn_by_columns.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr int kFramesBeforeGesture = 3;
// The view window has the 700 x 760 background's size (StartedPanel), so its
// view image is the picture, shown from the window's corner; the top edge
// follows its shape and the globe's middle lies near image pixel (227, 533).
constexpr QPoint kImageOffset(0, 0);

enum class Gesture { DragSideways, DragOnTheSky, DragDown, WheelUp, WheelDown, KeyRight, KeyUp, KeyPlus, KeyMinus };

struct Drag {
    QPoint from, to; // image pixels
};

Drag DragOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::DragSideways:
        return {{150, 430}, {330, 430}};
    case Gesture::DragOnTheSky:
        return {{560, 150}, {640, 150}};
    default:
        return {{230, 380}, {230, 470}};
    }
}

// The pictures, the day map replaced by the clouds picture.
struct CloudsAsDayMap : PictureFolder {
    explicit CloudsAsDayMap(const PictureFolder& pictures)
    {
        write("EarthMap.png", Loaded(pictures.path("Earthclouds.png")));
    }
};

void SendWheel(QWidget& view, QPoint imagePixel, int eighths)
{
    const QPointF at = imagePixel + kImageOffset;
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
}

void DragBy(QWidget& view, Drag drag)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, drag.from + kImageOffset);
    // Several moves before the next refresh: they merge into one change.
    for (int step = 1; step <= 3; ++step) {
        const QPoint at = drag.from + (drag.to - drag.from) * step / 3 + kImageOffset;
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, drag.to + kImageOffset);
}

void Perform(Gesture gesture, QWidget& view)
{
    switch (gesture) {
    case Gesture::WheelUp:
        return SendWheel(view, {300, 400}, 120);
    case Gesture::WheelDown:
        return SendWheel(view, {300, 400}, -240);
    case Gesture::KeyRight:
        return QTest::keyClick(&view, Qt::Key_Right);
    case Gesture::KeyUp:
        return QTest::keyClick(&view, Qt::Key_Up);
    case Gesture::KeyPlus:
        return QTest::keyClick(&view, Qt::Key_Plus);
    case Gesture::KeyMinus:
        return QTest::keyClick(&view, Qt::Key_Minus);
    default:
        return DragBy(view, DragOf(gesture));
    }
}

// The columns the gesture turns by, as the view stood before it.
std::int64_t ColumnsOf(Gesture gesture, const Globe& before)
{
    const Drag drag = DragOf(gesture);
    switch (gesture) {
    case Gesture::DragSideways:
    case Gesture::DragOnTheSky:
        return DragColumns(before, drag.from.x(), drag.to.x(), drag.from.y());
    case Gesture::KeyRight:
        return 1; // 10 degrees of the 15 columns of a turn, at least one column
    default:
        return 0;
    }
}

// What the boxes must say now, from what they said and the scene before.
void CheckBoxes(Gesture gesture, const ParameterTexts& was, const ParameterTexts& now, const SceneState& before)
{
    const double latitude = ReadNumber(now.ObsLatit), oldLatitude = ReadNumber(was.ObsLatit);
    const double x1 = ReadNumber(now.X1), x2 = ReadNumber(now.X2);
    const double oldX1 = ReadNumber(was.X1), oldX2 = ReadNumber(was.X2);
    switch (gesture) {
    case Gesture::DragDown: {
        // The point grabbed shows at the pointer's height: a tilt toward the
        // north pole, written to hundredths of a degree as every tilt is.
        const Drag drag = DragOf(gesture);
        const SurfaceHit grabbed =
            FindSurfacePoint(before, before.PixelToX(drag.from.x()), before.PixelToY(drag.from.y()));
        QVERIFY(grabbed.hit);
        const double wanted = LatitudeShowingAt(before, grabbed.point, before.PixelToY(drag.to.y()));
        QVERIFY(wanted > oldLatitude);
        QVERIFY(std::fabs(latitude - wanted) < 0.006);
        QCOMPARE(now.X1, was.X1);
        return;
    }
    case Gesture::KeyUp:
        QVERIFY(std::fabs(latitude - (oldLatitude - 10)) < 1e-4);
        return;
    case Gesture::WheelUp:
    case Gesture::WheelDown:
    case Gesture::KeyPlus:
    case Gesture::KeyMinus: {
        const bool in = gesture == Gesture::WheelUp || gesture == Gesture::KeyPlus;
        const double notches = gesture == Gesture::WheelDown ? -2 : in ? 1 : -1;
        QVERIFY(std::fabs((x2 - x1) / (oldX2 - oldX1) - std::pow(1.25, -notches)) < 1e-3);
        // The point under the pointer (the middle for a key) stays where it was in the window.
        const double x = gesture == Gesture::KeyPlus || gesture == Gesture::KeyMinus ? before.PixelToX(350)
                                                                                       : before.PixelToX(300);
        QVERIFY(std::fabs((x - x1) / (x2 - x1) - (x - oldX1) / (oldX2 - oldX1)) < 1e-3);
        QCOMPARE(now.Y2, ShortText(ComputeY2(x1, x2, ReadNumber(now.Y1), 700, 760), 4, 4));
        QCOMPARE(now.ObsLatit, was.ObsLatit);
        return;
    }
    default:
        QCOMPARE(now.X1, was.X1);
        QCOMPARE(now.ObsLatit, was.ObsLatit);
    }
}

// Gestures repeated until the boxes hold their longest texts: windows as wide
// and as narrow as a zoom makes them, off the middle, latitudes at the poles
// and between whole degrees.
enum class Series { ZoomOutAboutTheBottomLeft, ZoomOutAboutTheTopRight, ZoomInOffTheMiddle, TiltSouth, TiltNorth,
                    SmallDrags };

void PerformStep(Series series, QWidget& view, int step)
{
    switch (series) {
    case Series::ZoomOutAboutTheBottomLeft:
        return SendWheel(view, {2, 757}, -240);
    case Series::ZoomOutAboutTheTopRight:
        return SendWheel(view, {697, 2}, -240);
    case Series::ZoomInOffTheMiddle:
        return SendWheel(view, {120, 610}, step % 2 ? 240 : 120);
    case Series::TiltSouth:
        return QTest::keyClick(&view, Qt::Key_Up);
    case Series::TiltNorth:
        return QTest::keyClick(&view, Qt::Key_Down);
    case Series::SmallDrags:
        return DragBy(view, {{230, 380}, {230, 380 + (step % 2 ? 1 : -2) * (step % 3 + 1)}});
    }
}

} // namespace

void GesturesTest::theTextsAGestureWritesShowWhole_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<int>("steps");
    QTest::newRow("zoom out about the bottom left") << Series::ZoomOutAboutTheBottomLeft << 11;
    QTest::newRow("zoom out about the top right") << Series::ZoomOutAboutTheTopRight << 11;
    QTest::newRow("zoom in off the middle") << Series::ZoomInOffTheMiddle << 16;
    QTest::newRow("tilt to the south pole") << Series::TiltSouth << 12;
    QTest::newRow("tilt to the north pole") << Series::TiltNorth << 9;
    QTest::newRow("small drags") << Series::SmallDrags << 8;
}

// Every text a gesture writes is seen whole in its box, in the panel's font and
// at the box's size.
void GesturesTest::theTextsAGestureWritesShowWhole()
{
    QFETCH(Series, series);
    QFETCH(int, steps);
    StartedPanel f;
    f.start(kFramesBeforeGesture);
    TControl_Panel& p = *f.panel;
    p.setBoxText(BoxId::X1, QStringLiteral("-5.6660")); // what a zoom once wrote: cut in its box
    QVERIFY(!ShowsWholeText(*PanelBox(p, BoxId::X1)));
    p.setBoxText(BoxId::X1, QString::fromStdString(ParameterTexts().X1));
    QStringList written;
    for (int step = 0; step < steps; ++step) {
        PerformStep(series, p.Draw3D(), step);
        QTRY_COMPARE(f.framesShown, kFramesBeforeGesture + step + 1);
        for (const BoxId id : {BoxId::ObsLatit, BoxId::X1, BoxId::X2, BoxId::Y1, BoxId::Y2}) {
            QVERIFY2(ShowsWholeText(*PanelBox(p, id)), qPrintable(p.boxText(id) + " does not fit"));
            written << p.boxText(id);
        }
    }
    written.removeDuplicates();
    QVERIFY(written.size() > steps); // the gestures changed the boxes
    QVERIFY(f.errors.isEmpty());
}

void GesturesTest::eachGestureChangesTheBoxesAndShowsTheirFrame_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::newRow("drag sideways") << Gesture::DragSideways;
    QTest::newRow("drag on the sky") << Gesture::DragOnTheSky;
    QTest::newRow("drag down") << Gesture::DragDown;
    QTest::newRow("wheel up") << Gesture::WheelUp;
    QTest::newRow("wheel down two notches") << Gesture::WheelDown;
    QTest::newRow("right arrow") << Gesture::KeyRight;
    QTest::newRow("up arrow") << Gesture::KeyUp;
    QTest::newRow("plus") << Gesture::KeyPlus;
    QTest::newRow("minus") << Gesture::KeyMinus;
}

// After the gesture, while the globe stands still, the view shows exactly the
// frame of a Start with the boxes as they now stand, at the turn of the frame
// that was on screen (the last of the frames before) and the gesture's extra
// beats.
void GesturesTest::eachGestureChangesTheBoxesAndShowsTheirFrame()
{
    QFETCH(Gesture, gesture);
    StartedPanel f;
    f.start(kFramesBeforeGesture);
    const ParameterTexts was = f.panel->parameterTexts();
    const SceneState before = f.globe->scene;
    const std::int64_t columns = ColumnsOf(gesture, *f.globe);
    QCOMPARE(f.framesShown, kFramesBeforeGesture);

    Perform(gesture, f.panel->Draw3D());
    QTRY_COMPARE(f.framesShown, kFramesBeforeGesture + 1);

    const ParameterTexts now = f.panel->parameterTexts();
    CheckBoxes(gesture, was, now, before);
    if (now.ObsLatit != was.ObsLatit) // the narrow box shows the text's start
        QCOMPARE(PanelBox(*f.panel, BoxId::ObsLatit)->cursorPosition(), 0);
    const std::uint64_t turns = kFramesBeforeGesture - 1 + BeatsForColumns(columns, PictureFolder::kMapWidth);
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, now, turns));
    QVERIFY(f.errors.isEmpty());
}

void GesturesTest::gesturesBeforeAnyStartDoNothing()
{
    StartedPanel f;
    const Image32 white = f.globe->viewImage;
    const ParameterTexts boxes = f.panel->parameterTexts();
    for (const Gesture gesture : {Gesture::DragSideways, Gesture::DragDown, Gesture::WheelUp, Gesture::KeyPlus})
        Perform(gesture, f.panel->Draw3D());
    for (const SwitchId box : {SwitchId::Sun, SwitchId::NightLight, SwitchId::Clouds})
        QTest::mouseClick(PanelSwitch(*f.panel, box), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(f.globe->viewImage == white);
    QVERIFY(f.panel->parameterTexts() == boxes);
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(f.framesShown, 0);
}

// A zero-width window typed into the boxes: the zoom's view cannot be
// computed, so nothing changes and no error box shows; a Start would show it.
void GesturesTest::aBoxTheSceneRefusesMakesNoErrorBox()
{
    StartedPanel f;
    f.start(kFramesBeforeGesture);
    f.panel->setBoxText(BoxId::X1, QStringLiteral("1"));
    f.panel->setBoxText(BoxId::X2, QStringLiteral("1"));
    const ParameterTexts typed = f.panel->parameterTexts();
    Perform(Gesture::WheelUp, f.panel->Draw3D());
    Perform(Gesture::DragDown, f.panel->Draw3D());
    QTRY_COMPARE(f.framesShown, kFramesBeforeGesture + 1);
    QVERIFY(f.panel->parameterTexts() == typed);
    QVERIFY(f.errors.isEmpty());
}

// Zoomed after the frame at turn 1 has been shown, the globe composes turn 2
// onward with the new boxes; the boxes show them while it turns.
void GesturesTest::aGestureWhileTurningTakesEffectAtTheNextBeat()
{
    StartedPanel f;
    ParameterTexts whileTurning;
    f.atFrame = [&] {
        if (f.framesShown == 2)
            QTest::keyClick(&f.panel->Draw3D(), Qt::Key_Plus);
        if (f.framesShown == 3)
            whileTurning = f.panel->parameterTexts();
    };
    f.start(5);
    const ParameterTexts now = f.panel->parameterTexts();
    QVERIFY(whileTurning == now);
    QVERIFY(now.X1 != ParameterTexts().X1);
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, now, 4));
    QVERIFY(f.errors.isEmpty());
}

void GesturesTest::escapeStopsTheTurningGlobe()
{
    StartedPanel f;
    f.atFrame = [&] {
        if (f.framesShown == 2)
            QTest::keyClick(&f.panel->Draw3D(), Qt::Key_Escape);
    };
    f.start(1000);
    QCOMPARE(f.framesShown, 2);
    QVERIFY(f.errors.isEmpty());
}

// Ticked, the Clouds box has the Start sample the clouds picture from its
// first frame; a clouds picture of another size than the day map ends the
// Start with the error box naming it.
void GesturesTest::aStartWithCloudsTickedDrawsTheFramesOfTheCloudsMap()
{
    StartedPanel f;
    QTest::mouseClick(PanelSwitch(*f.panel, SwitchId::Clouds), Qt::LeftButton);
    f.start(kFramesBeforeGesture);
    const CloudsAsDayMap clouds(f.pictures);
    QVERIFY(f.globe->viewImage == FrameOfAStart(clouds, f.panel->parameterTexts(), kFramesBeforeGesture - 1));
    QVERIFY(f.errors.isEmpty());

    f.pictures.write("Earthclouds.png", PlainPicture(PictureFolder::kMapWidth + 1, PictureFolder::kMapHeight, 1, 2, 3));
    QTest::mouseClick(PanelButton(*f.panel, CommandId::Start), Qt::LeftButton);
    f.waitForTheRunToEnd();
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(QString::fromStdString(f.pictures.path("Earthclouds.png"))), qPrintable(f.errors[0]));
}

// Stopped, the globe shows a switch at once: the frame on screen with the new
// switches, at the turn it stands at. Switches clicked in a row show as they
// end.
void GesturesTest::aSwitchOnTheStoppedGlobeShowsItsFrameAtOnce()
{
    StartedPanel f;
    f.start(kFramesBeforeGesture);
    const ParameterTexts texts = f.panel->parameterTexts();
    const std::uint64_t turn = kFramesBeforeGesture - 1; // the turn of the frame on screen
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, texts, turn));

    QTest::mouseClick(PanelSwitch(*f.panel, SwitchId::Sun), Qt::LeftButton);
    QTRY_COMPARE(f.framesShown, kFramesBeforeGesture + 1);
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, texts, turn, false));

    for (const SwitchId box :
         {SwitchId::Sun, SwitchId::Clouds, SwitchId::NightLight, SwitchId::NightLight, SwitchId::Sun})
        QTest::mouseClick(PanelSwitch(*f.panel, box), Qt::LeftButton);
    QTRY_VERIFY(f.framesShown > kFramesBeforeGesture + 1);
    QTest::qWait(50); // a refresh more: nothing else is shown
    const CloudsAsDayMap clouds(f.pictures);
    QVERIFY(f.globe->viewImage == FrameOfAStart(clouds, texts, turn, false));
    QCOMPARE(f.globe->buffers.turnsCounted(), turn);
    QVERIFY(f.errors.isEmpty());
}

// Switches clicked while the Start loads (in its early event step) count as
// they end, from its first frame on.
void GesturesTest::switchesClickedWhileTheStartLoadsCountAsTheyEnd()
{
    StartedPanel f;
    bool whileLoading = false;
    QTimer::singleShot(0, f.panel.get(), [&] {
        whileLoading = f.globe->runControl.commandInProgress() && !f.globe->hand.viewReady();
        for (const SwitchId box : {SwitchId::Sun, SwitchId::Clouds, SwitchId::NightLight, SwitchId::Clouds,
                                   SwitchId::Clouds, SwitchId::NightLight})
            QTest::mouseClick(PanelSwitch(*f.panel, box), Qt::LeftButton);
    });
    f.start(kFramesBeforeGesture);
    QVERIFY(whileLoading);
    QCOMPARE(f.framesShown, kFramesBeforeGesture);
    const CloudsAsDayMap clouds(f.pictures);
    QVERIFY(f.globe->viewImage ==
            FrameOfAStart(clouds, f.panel->parameterTexts(), kFramesBeforeGesture - 1, false));
    QVERIFY(f.errors.isEmpty());
}
