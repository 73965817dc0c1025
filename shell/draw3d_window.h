#pragma once

#include "globe.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// The borderless view window: shows the view image of the globe one pixel right
// of and below its top-left corner, on white.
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

signals:
    // The user asked to close the view window, which ends the program.
    void closeRequested();
    // A frame of the turning globe is on screen (a background is not one); the
    // Start command's host tells it.
    void frameShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Paints the part of the view image under `area` (window coordinates).
    void paintImage(QPainter& painter, const QRect& area);

    Globe& globe_;
};
