#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// The edges of a window of `size` that a point of it lies on, within `grip`
// pixels of each: none inside, two at a corner.
Qt::Edges EdgesAt(QPoint point, QSize size, int grip);

// A window without a frame resized by its own edges: the pointer over an edge
// or a corner shows the cursor of that side, and the left button pressed
// there hands the resize to the desktop (the press goes no further). Not while
// the window is maximised or full screen, nor where the desktop cannot do it.
class EdgeResize : public QObject {
public:
    explicit EdgeResize(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(QPoint point) const;

    QWidget& window_;
    bool cursorShown_ = false;
};
