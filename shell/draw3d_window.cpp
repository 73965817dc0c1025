#include "draw3d_window.h"

#include "start_up_view.h"
#include "tool_tip.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {

// At its start-up size the picture lies inside a panel that fills the window,
// one pixel in from its top-left corner; its last column and row fall outside
// and are not shown.
constexpr QPoint kStartUpImageOffset(1, 1);
constexpr QSize kStartUpWindowSize(kStartUpViewWidth, kStartUpViewHeight);

QSize ImageSize(const Image32& image) { return {image.width(), image.height()}; }

} // namespace

TDraw3D::TDraw3D(Globe& globe) : globe_(globe)
{
    setWindowTitle(QStringLiteral("3-D View Window "));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The gestures and the keys; the window's size is its own.
    setToolTip(ToolTipOf("view") +
               QStringLiteral("\nDrag an edge or a corner to resize the window;\nF11: full screen on or off, "
                              "from either window."));
    // From the panel as well: a full-screen view hides it only when asked to.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::ApplicationShortcut);
    connect(fullScreen, &QShortcut::activated, this, &TDraw3D::toggleFullScreen);
}

void TDraw3D::SetImageSize(int Width, int Height) { globe_.viewImage.resize(Width, Height); }

void TDraw3D::showImageNow() { repaint(); }

// A view image of another size than the one on screen (the view followed
// the window) is shown whole, whatever the frame changed.
void TDraw3D::showImageNow(const QRect& changed)
{
    if (ImageSize(globe_.viewImage) != shownSize_)
        return showImageNow();
    const QRect area = windowAreaOf(changed) & rect();
    if (!area.isEmpty())
        repaint(area);
}

ViewSize TDraw3D::deviceSize() const
{
    // As Qt sizes the window's backing store: each side times the ratio, rounded.
    const QSize pixels = size() * devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

QPoint TDraw3D::imagePixelAt(QPointF windowPoint) const
{
    const QPointF pixel = (windowPoint - imageOffset()) * devicePixelRatio();
    return {int(std::floor(pixel.x())), int(std::floor(pixel.y()))};
}

void TDraw3D::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

QPoint TDraw3D::imageOffset() const
{
    return size() == kStartUpWindowSize && devicePixelRatio() == 1.0 ? kStartUpImageOffset : QPoint();
}

QRect TDraw3D::windowAreaOf(const QRect& pixels) const
{
    const qreal ratio = devicePixelRatio();
    const QRectF area(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    return area.toAlignedRect().translated(imageOffset());
}

void TDraw3D::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Image32& image = globe_.viewImage;
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        shownSize_ = ImageSize(image);
    const QRect imageArea = windowAreaOf(QRect(QPoint(), ImageSize(image)));
    for (const QRect& area : event->region()) {
        for (const QRect& white : QRegion(area).subtracted(imageArea))
            painter.fillRect(white, Qt::white);
        paintImage(painter, area & imageArea);
    }
}

void TDraw3D::paintImage(QPainter& painter, const QRect& area)
{
    if (area.isEmpty())
        return;
    // The view image's pixels are Qt's RGB32 words (0xffRRGGBB, blue first in
    // memory): wrapped as they are, nothing is converted or copied here, and
    // Qt copies the painted part into the window, one image pixel to a
    // device pixel.
    const Image32& image = globe_.viewImage;
    const QImage wrapped(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32);
    const qreal ratio = devicePixelRatio();
    const QRectF pixels(QPointF(area.topLeft() - imageOffset()) * ratio, QSizeF(area.size()) * ratio);
    painter.drawImage(QRectF(area), wrapped, pixels);
}

void TDraw3D::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closeRequested();
}

void TDraw3D::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

// A move to a screen of another pixel ratio changes the device pixels, not the size.
void TDraw3D::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(followsScreen_, true) || !windowHandle())
        return;
    connect(windowHandle(), &QWindow::screenChanged, this, &TDraw3D::resized);
}
