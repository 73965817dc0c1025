#pragma once

#include "globe.h"
#include "globe_host.h"
#include "hand_gestures.h"

#include <QObject>
#include <QTimer>

class QKeyEvent;
class QWidget;

// The hand on the view window (HandGestures): a left-button drag turns the
// globe (sideways) and tilts it (up and down), the wheel zooms about the
// pointer, the arrows turn and tilt by a step, + and - zoom by a notch,
// Escape stops. While the globe stands still a change is shown at the next
// refresh of the screen, by a timer.
class ViewGestures : public QObject {
public:
    ViewGestures(Globe& globe, GlobeHost& host, QWidget& view);

    // A switch of the panel changed: a globe standing still shows it at the
    // next refresh, as it shows a gesture.
    void switchesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& event);
    // The change recorded; while the globe stands still it is shown at the next refresh.
    void wanted();

    HandGestures hand_;
    QWidget& view_;
    QTimer refresh_;
};
