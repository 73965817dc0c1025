#pragma once

#include "draw3d_window.h"
#include "globe.h"
#include "globe_host.h"
#include "hand_gestures.h"

#include <QObject>
#include <QTimer>

class QKeyEvent;

// The hand on the view window (HandGestures): a left-button drag turns the
// globe (sideways) and tilts it (up and down), the wheel zooms about the
// pointer, the arrows turn and tilt by a step, + and - zoom by a notch,
// Home (or a double-click on the sky) fits the globe to the view, Escape
// stops. While the globe stands still a change is shown at the next refresh
// of the screen, by a timer. Pointer positions are taken to the view image's
// pixels, one a device pixel.
class ViewGestures : public QObject {
public:
    ViewGestures(Globe& globe, GlobeHost& host, TDraw3D& view);

    // A switch of the panel changed: a globe standing still shows it at the
    // next refresh, as it shows a gesture.
    void switchesChanged();
    // The view window took another size in device pixels: a computed view is
    // computed again at that size, at the next beat or refresh.
    void viewResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& event);
    void doubleClicked(QPoint pixel);
    void fitGlobe();
    // The change recorded; while the globe stands still it is shown at the next refresh.
    void wanted();

    Globe& globe_;
    HandGestures hand_;
    TDraw3D& view_;
    QTimer refresh_;
};
