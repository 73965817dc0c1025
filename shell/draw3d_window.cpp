#include "draw3d_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QPainter>

namespace {
// The picture lies inside a panel that fills the window, one pixel in from its
// top-left corner; its last column and row fall outside and are not shown.
constexpr QPoint kImageOffset(1, 1);
}

TDraw3D::TDraw3D(Globe& globe) : globe_(globe)
{
    setWindowTitle(QStringLiteral("3-D View Window "));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDraw3D::SetImageSize(int Width, int Height) { globe_.viewImage.resize(Width, Height); }

void TDraw3D::FillImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    globe_.viewImage.fill(Red, Green, Blue);
}

void TDraw3D::showImageNow() { repaint(); }

void TDraw3D::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    const Image24& image = globe_.viewImage;
    if (image.width() == 0 || image.height() == 0)
        return;
    // Wraps the bytes in place: the picture is not copied.
    const QImage picture(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_BGR888);
    painter.drawImage(kImageOffset, picture);
}

void TDraw3D::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closeRequested();
}
