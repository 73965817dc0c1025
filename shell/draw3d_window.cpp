#include "draw3d_window.h"

#include "tool_tip.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRegion>

namespace {

// The picture lies inside a panel that fills the window, one pixel in from its
// top-left corner; its last column and row fall outside and are not shown.
constexpr QPoint kImageOffset(1, 1);

} // namespace

TDraw3D::TDraw3D(Globe& globe) : globe_(globe)
{
    setWindowTitle(QStringLiteral("3-D View Window "));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(ToolTipOf("view")); // the gestures and the keys
}

void TDraw3D::SetImageSize(int Width, int Height) { globe_.viewImage.resize(Width, Height); }

void TDraw3D::FillImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    globe_.viewImage.fill(Red, Green, Blue);
}

void TDraw3D::showImageNow() { repaint(); }

void TDraw3D::showImageNow(const QRect& changed)
{
    const QRect area = changed.translated(kImageOffset) & rect();
    if (!area.isEmpty())
        repaint(area);
}

void TDraw3D::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Image32& image = globe_.viewImage;
    const QRect imageArea(kImageOffset, QSize(image.width(), image.height()));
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
    // Qt copies the painted part into the window.
    const Image32& image = globe_.viewImage;
    const QImage wrapped(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32);
    painter.drawImage(area.topLeft(), wrapped, area.translated(-kImageOffset));
}

void TDraw3D::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closeRequested();
}
