#pragma once

#include "globe.h"
#include "view_size.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// The borderless view window: shows the view image of the globe, one image
// pixel per device pixel. At the size the program starts with (1024 x 768,
// one device pixel a pixel) the image lies one pixel right of and below the
// window's top-left corner, on white, as the picture in its panel always has;
// grown, shrunk or on a screen of another pixel ratio, the window shows its
// image from the corner, the view image then having the window's own size.
// It can be maximised, resized and made full screen (F11, from either window).
class TDraw3D : public QWidget {
    Q_OBJECT
public:
    explicit TDraw3D(Globe& globe);

    // Gives the view image a new size (every pixel black).
    void SetImageSize(int Width, int Height);
    // Puts the view image on screen now.
    void showImageNow();
    // The same when only the pixels of `changed` (view image columns and rows)
    // differ from what the window shows, as after a frame: only those are
    // painted.
    void showImageNow(const QRect& changed);

    // The window's size in device pixels, which a view image computed for it has.
    ViewSize deviceSize() const;
    // The view image's pixel under a point of the window (in its own coordinates).
    QPoint imagePixelAt(QPointF windowPoint) const;
    // Full screen on or off; a maximised window comes back maximised.
    void toggleFullScreen();

signals:
    // The user asked to close the view window, which ends the program.
    void closeRequested();
    // A frame of the turning globe is on screen (a background is not one); the
    // Start command's host tells it.
    void frameShown();
    // The window's size in device pixels may have changed: a resize, or a move
    // to a screen of another pixel ratio.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Where the view image's top-left pixel lies in the window.
    QPoint imageOffset() const;
    // The window area that shows the image pixels of `pixels`.
    QRect windowAreaOf(const QRect& pixels) const;
    // Paints the part of the view image under `area` (window coordinates).
    void paintImage(QPainter& painter, const QRect& area);

    Globe& globe_;
    QSize shownSize_; // of the view image the window last painted
    bool followsScreen_ = false;
};
