#pragma once

#include "globe.h"
#include "globe_host.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

// The hand on the view window: a left-button drag turns the globe (sideways)
// and tilts it (up and down), the wheel zooms about the pointer, the arrows
// turn and tilt by a step, + and - zoom by a notch, Escape stops. The
// handlers only record the latest wanted change in Globe::hand: while the
// globe turns, its frame loop applies it once per beat; while it stands
// still, a timer applies it at most once per screen refresh and shows one
// frame. Before the first Start nothing happens.
class ViewGestures : public QObject {
public:
    ViewGestures(Globe& globe, GlobeHost& host, QWidget& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(const QMouseEvent& event);
    void dragged(const QMouseEvent& event);
    void wheeled(const QWheelEvent& event);
    bool keyPressed(const QKeyEvent& event);

    void turnBy(std::int64_t columns);
    void tiltBy(double dyPlane);
    void zoomAbout(double notches, QPoint imagePixel);
    // The change recorded; while the globe stands still it is shown at the next refresh.
    void wanted();
    void applyWhileStill();

    Globe& globe_;
    GlobeHost& host_;
    QWidget& view_;
    QTimer refresh_;
    QPoint lastPixel_;
    int turnedFromColumn_ = 0;
    bool dragging_ = false;
};
