/*
 * Turns mouse, wheel and key events of the view window into calls on the hand, with pointer
 * positions first converted to image pixels. The events come through a filter installed on the
 * view. After a call that may leave a change pending, wanted() starts a single-shot timer, and its
 * timeout lets the hand apply the change while the globe is still. Several events within one
 * refresh interval thus share one timeout.
 */
#include "view_gestures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A wheel notch is 120 eighths of a degree.
constexpr double kEighthsPerNotch = 120.0;

// The interval is rounded to whole milliseconds: 60 Hz gives 17, 144 Hz gives 7. No screen, or a
// rate of 1 or less, counts as 60 Hz, which also keeps the division away from zero.
int RefreshMilliseconds()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

std::optional<HandGestures::Step> StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        return HandGestures::Step::Stop;
    case Qt::Key_Left:
        return HandGestures::Step::TurnLeft;
    case Qt::Key_Right:
        return HandGestures::Step::TurnRight;
    case Qt::Key_Up:
        return HandGestures::Step::TiltUp;
    case Qt::Key_Down:
        return HandGestures::Step::TiltDown;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return HandGestures::Step::ZoomIn;
    case Qt::Key_Minus:
        return HandGestures::Step::ZoomOut;
    default:
        return std::nullopt;
    }
}

} // namespace

ViewGestures::ViewGestures(Globe& globe, GlobeHost& host, TDraw3D& view)
    : globe_(globe), hand_(globe, host), view_(view)
{
    refresh_.setSingleShot(true);
    refresh_.setInterval(RefreshMilliseconds());
    connect(&refresh_, &QTimer::timeout, this, [this] { hand_.applyWhileStill(); });
    view_.setFocusPolicy(Qt::ClickFocus); // a click on the view lets its keys work
    view_.installEventFilter(this);
}

void ViewGestures::switchesChanged()
{
    hand_.switchesChanged();
    wanted();
}

void ViewGestures::viewResized()
{
    hand_.viewResized();
    wanted();
}

bool ViewGestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const QPoint pixel = view_.imagePixelAt(press.position());
        // A press of another button ends a drag in progress.
        if (press.button() == Qt::LeftButton)
            hand_.pressed(pixel.x(), pixel.y());
        else
            hand_.released();
        return false;
    }
    case QEvent::MouseMove: {
        const auto& move = static_cast<const QMouseEvent&>(*event);
        // A move event carries no button of its own, so the held ones are read from buttons().
        if (move.buttons() & Qt::LeftButton) {
            const QPoint pixel = view_.imagePixelAt(move.position());
            hand_.dragged(pixel.x(), pixel.y());
            wanted();
        }
        return false;
    }
    // Qt sends this in place of the second press, so the hand gets no pressed() for it.
    case QEvent::MouseButtonDblClick: {
        const auto& click = static_cast<const QMouseEvent&>(*event);
        if (click.button() == Qt::LeftButton)
            doubleClicked(view_.imagePixelAt(click.position()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        hand_.released();
        return false;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(*event);
        const QPoint pixel = view_.imagePixelAt(wheel.position());
        // One notch of 120 gives 1.0; a finer wheel that sends 30 gives 0.25, so the zoom must
        // take fractions.
        hand_.wheeled(wheel.angleDelta().y() / kEighthsPerNotch, pixel.x(), pixel.y());
        wanted();
        // True ends the event here, while the mouse cases return false and let the view handle
        // theirs too.
        return true;
    }
    case QEvent::KeyPress:
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool ViewGestures::keyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Home) {
        fitGlobe();
        return true;
    }
    const std::optional<HandGestures::Step> step = StepOfKey(event.key());
    // False lets a key without a meaning here go on to the view.
    if (!step)
        return false;
    hand_.stepped(*step);
    wanted();
    return true;
}

void ViewGestures::doubleClicked(QPoint pixel)
{
    hand_.doubleClicked(pixel.x(), pixel.y());
    wanted();
}

void ViewGestures::fitGlobe()
{
    hand_.fitGlobe();
    wanted();
}

void ViewGestures::wanted()
{
    // A running timer is left alone: start() would begin the countdown again, and a stream of
    // moves closer together than the interval would put off the picture until the pointer paused.
    if (hand_.pending() && !refresh_.isActive())
        refresh_.start();
}
