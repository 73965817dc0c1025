#include "gestures_test.h"

#include "box_gestures.h"
#include "globe_error.h"
#include "grabbed_tilt.h"
#include "number_text.h"
#include "picture_folder.h"
#include "shell_fixture.h"
#include "start_command.h"
#include "surface_points.h"
#include "top_edge.h"
#include "turn_by_columns.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr int kFramesBeforeGesture = 3;
// The view image is the 700 x 760 background; the globe's middle lies near
// image pixel (227, 431), the window shows image pixel p at p + (1, 1).
constexpr QPoint kImageOffset(1, 1);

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

// A panel over the small pictures, the sun ticked and the night lights not
// (their draws depend on every frame before), stopped after a few frames.
struct StartedPanel : ShellFixture {
    PictureFolder pictures;
    int framesShown = 0;
    std::function<void()> atFrame;

    StartedPanel() { globe->ProgramDir = pictures.dir(); }

    void start(int frames)
    {
        panel->CheckBoxSun->setChecked(true);
        panel->CheckBoxLights->setChecked(false);
        QObject::connect(&panel->Draw3D(), &TDraw3D::frameShown, [this, frames] {
            if (++framesShown == frames)
                globe->runControl.requestStop();
            if (atFrame)
                atFrame();
        });
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
    }
};

// A windowless host whose boxes say `texts`, the sun ticked, that stops the
// globe after a number of frames.
class StoppingHost : public GlobeHost {
public:
    StoppingHost(Globe& globe, ParameterTexts texts, int frames)
        : globe_(globe), texts_(std::move(texts)), frames_(frames)
    {
    }

    void bringPanelToFront() override {}
    ParameterTexts parameterTexts() override { return texts_; }
    bool sunTicked() override { return true; }
    bool nightLightTicked() override { return false; }
    void showFrame() override {}
    void runPendingEvents() override {}
    void frameShown() override
    {
        if (--frames_ == 0)
            globe_.runControl.requestStop();
    }

private:
    Globe& globe_;
    ParameterTexts texts_;
    int frames_;
};

// The frame a Start with these boxes shows after `turns` turns, composed by a
// globe of its own through the core.
Image32 FrameOfAStart(const PictureFolder& pictures, const ParameterTexts& texts, std::uint64_t turns)
{
    auto globe = std::make_unique<Globe>();
    globe->ProgramDir = pictures.dir();
    StoppingHost host(*globe, texts, int(turns) + 1);
    RunStartCommand(*globe, host);
    return globe->viewImage;
}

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
        // north pole, written to 4 decimals.
        const Drag drag = DragOf(gesture);
        const SurfaceHit grabbed =
            FindSurfacePoint(before, before.PixelToX(drag.from.x()), before.PixelToY(drag.from.y()));
        QVERIFY(grabbed.hit);
        const double wanted = LatitudeShowingAt(before, grabbed.point, before.PixelToY(drag.to.y()));
        QVERIFY(wanted > oldLatitude);
        QVERIFY(std::fabs(latitude - wanted) < 2e-4);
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
        QCOMPARE(now.Y2, FormatFixed2(ComputeY2(x1, x2, ReadNumber(now.Y1), 700, 760)));
        QCOMPARE(now.ObsLatit, was.ObsLatit);
        return;
    }
    default:
        QCOMPARE(now.X1, was.X1);
        QCOMPARE(now.ObsLatit, was.ObsLatit);
    }
}

} // namespace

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
// frame of a Start with the boxes as they now stand, turned by the frames
// before and the gesture's extra beats.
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
        QCOMPARE(f.panel->EditObsLatit->cursorPosition(), 0);
    const std::uint64_t turns = kFramesBeforeGesture + BeatsForColumns(columns, PictureFolder::kMapWidth);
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
    f.panel->EditX1->setText(QStringLiteral("1"));
    f.panel->EditX2->setText(QStringLiteral("1"));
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
