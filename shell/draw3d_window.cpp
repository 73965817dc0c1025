#include "draw3d_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRegion>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The picture lies inside a panel that fills the window, one pixel in from its
// top-left corner; its last column and row fall outside and are not shown.
constexpr QPoint kImageOffset(1, 1);

// Copies the pixels of `area` of the 24-bit picture (blue, green, red) into the
// same pixels of a 32-bit picture of its size. A pixel's three bytes are read
// as one word together with the first byte of the next pixel, which the mask
// then drops; the last pixel of a row has no next one and is read byte by byte.
void CopyToRgb32(const Image24& picture, const QRect& area, QImage& rgb32)
{
    const int wordColumns = std::min(area.right(), picture.width() - 2) - area.left() + 1;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const std::uint8_t* in = picture.row(row) + 3 * area.left();
        QRgb* out = reinterpret_cast<QRgb*>(rgb32.scanLine(row)) + area.left();
        int i = 0;
        for (; i < wordColumns; ++i) {
            std::uint32_t word;
            std::memcpy(&word, in + 3 * i, sizeof word);
            out[i] = 0xff000000u | (qFromLittleEndian(word) & 0x00ffffffu);
        }
        for (; i < area.width(); ++i)
            out[i] = qRgb(in[3 * i + 2], in[3 * i + 1], in[3 * i]);
    }
}

} // namespace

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

void TDraw3D::showImageNow(const QRect& changed)
{
    const QRect area = changed.translated(kImageOffset) & rect();
    if (!area.isEmpty())
        repaint(area);
}

void TDraw3D::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Image24& image = globe_.viewImage;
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
    const Image24& image = globe_.viewImage;
    if (shown_.size() != QSize(image.width(), image.height()))
        shown_ = QImage(image.width(), image.height(), QImage::Format_RGB32);
    const QRect source = area.translated(-kImageOffset);
    CopyToRgb32(image, source, shown_);
    painter.drawImage(area.topLeft(), shown_, source);
}

void TDraw3D::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closeRequested();
}
