#include "view_gestures.h"

#include "apply_hand_change.h"
#include "box_gestures.h"
#include "globe_error.h"
#include "texel_column.h"
#include "turn_by_columns.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The view image lies one pixel right of and below the window's corner (TDraw3D).
constexpr QPoint kImageOffset(1, 1);
// A wheel notch is 120 eighths of a degree.
constexpr double kEighthsPerNotch = 120.0;
// An arrow key turns or tilts by 10 degrees: 1/36 of a turn.
constexpr double kArrowStepRadians = std::numbers::pi / 18;
constexpr int kArrowStepsPerTurn = 36;

QPoint ImagePixel(QPointF windowPoint) { return windowPoint.toPoint() - kImageOffset; }

int RefreshMilliseconds()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

} // namespace

ViewGestures::ViewGestures(Globe& globe, GlobeHost& host, QWidget& view) : globe_(globe), host_(host), view_(view)
{
    refresh_.setSingleShot(true);
    refresh_.setInterval(RefreshMilliseconds());
    connect(&refresh_, &QTimer::timeout, this, [this] { applyWhileStill(); });
    view_.setFocusPolicy(Qt::ClickFocus); // a click on the view lets its keys work
    view_.installEventFilter(this);
}

bool ViewGestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed(static_cast<const QMouseEvent&>(*event));
        return false;
    case QEvent::MouseMove:
        dragged(static_cast<const QMouseEvent&>(*event));
        return false;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        return false;
    case QEvent::Wheel:
        wheeled(static_cast<const QWheelEvent&>(*event));
        return true;
    case QEvent::KeyPress:
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ViewGestures::pressed(const QMouseEvent& event)
{
    dragging_ = event.button() == Qt::LeftButton;
    lastPixel_ = ImagePixel(event.position());
    turnedFromColumn_ = lastPixel_.x();
}

// Sideways the surface under the pointer follows it by whole columns: the
// turn is measured from the pixel column the last turn reached, so that slow
// moves of less than a texel column add up instead of each rounding to none.
// Up and down the observer's latitude moves so that it follows too.
void ViewGestures::dragged(const QMouseEvent& event)
{
    if (!dragging_ || !(event.buttons() & Qt::LeftButton) || !globe_.hand.viewReady())
        return;
    const QPoint pixel = ImagePixel(event.position());
    try {
        if (const std::int64_t columns = DragColumns(globe_, turnedFromColumn_, pixel.x(), lastPixel_.y())) {
            turnBy(columns);
            turnedFromColumn_ = pixel.x();
        }
        if (pixel.y() != lastPixel_.y())
            tiltBy(globe_.scene.PixelToY(pixel.y()) - globe_.scene.PixelToY(lastPixel_.y()));
    } catch (const GlobeError&) {
        // A window whose plane overflows: the gesture does nothing (never an error box).
    }
    lastPixel_ = pixel;
}

void ViewGestures::wheeled(const QWheelEvent& event)
{
    const double notches = event.angleDelta().y() / kEighthsPerNotch;
    if (notches != 0.0)
        zoomAbout(notches, ImagePixel(event.position()));
}

bool ViewGestures::keyPressed(const QKeyEvent& event)
{
    const int period = ColumnPeriod(globe_.FormOfTexture.wrapWidth());
    // At least one column: a map 16 texels wide has 15 columns a turn, and 15 / 36 rounds to none.
    const auto turnStep = std::max<std::int64_t>(1, std::lround(double(period) / kArrowStepsPerTurn));
    const QPoint middle(globe_.viewImage.width() / 2, globe_.viewImage.height() / 2);
    switch (event.key()) {
    case Qt::Key_Escape:
        globe_.runControl.requestStop();
        return true;
    case Qt::Key_Left:
        turnBy(-turnStep);
        return true;
    case Qt::Key_Right:
        turnBy(turnStep);
        return true;
    case Qt::Key_Up:
        tiltBy(kArrowStepRadians);
        return true;
    case Qt::Key_Down:
        tiltBy(-kArrowStepRadians);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAbout(1.0, middle);
        return true;
    case Qt::Key_Minus:
        zoomAbout(-1.0, middle);
        return true;
    default:
        return false;
    }
}

void ViewGestures::turnBy(std::int64_t columns)
{
    globe_.hand.wantTurn(columns);
    wanted();
}

void ViewGestures::tiltBy(double dyPlane)
{
    globe_.hand.wantTexts(Tilted(globe_.hand.textsAfter(host_.parameterTexts()), dyPlane));
    wanted();
}

void ViewGestures::zoomAbout(double notches, QPoint imagePixel)
{
    if (!globe_.hand.viewReady())
        return;
    try {
        const SceneState& scene = globe_.scene;
        const ParameterTexts texts = globe_.hand.textsAfter(host_.parameterTexts());
        globe_.hand.wantTexts(Zoomed(texts, notches, scene.PixelToX(imagePixel.x()), scene.PixelToY(imagePixel.y()),
                                     globe_.viewImage.width(), globe_.viewImage.height()));
    } catch (const GlobeError&) {
        // A window whose plane overflows: the gesture does nothing (never an error box).
    }
    wanted();
}

void ViewGestures::wanted()
{
    if (globe_.hand.pending() && !refresh_.isActive())
        refresh_.start();
}

// While a Start is in progress its frame loop applies the change; between
// runs the timer does, and shows the frame.
void ViewGestures::applyWhileStill()
{
    if (!globe_.runControl.commandInProgress())
        ApplyPendingHandChangeAndShow(globe_, host_);
}
