#pragma once

#include "globe.h"
#include "globe_host.h"

#include <cstdint>
#include <optional>

// The hand on the view, whatever the window it comes through (the program's
// view window, the page's canvas): a drag turns the globe sideways and tilts
// it up and down, the wheel (or a pinch) zooms about a point, the steps of the
// keys turn, tilt and zoom by a notch, and one stops. Positions are pixels of
// the view image. The gestures only record the latest wanted change in
// Globe::hand: while the globe turns its frame loop applies it once per beat;
// while it stands still the window calls applyWhileStill at its next refresh
// (when pending() says there is something to apply). Before the first Start
// nothing happens.
class HandGestures {
public:
    // In this order: the page names them by number (page.js).
    enum class Step { TurnLeft, TurnRight, TiltUp, TiltDown, ZoomIn, ZoomOut, Stop };

    HandGestures(Globe& globe, GlobeHost& host) : globe_(globe), host_(host) {}

    // The left button or a finger went down at the pixel, moved to it while
    // down, came up.
    void pressed(int x, int y);
    void dragged(int x, int y);
    void released() { dragging_ = false; }
    // The wheel turned by `notches` (positive: away from the user, zooming
    // in) with the pointer at the pixel; a pinch by the notches of its factor.
    void wheeled(double notches, int x, int y);
    void stepped(Step step);

    // Sun, night light or Clouds ticked or unticked: the view is composed
    // again with the switches as they then stand, shown as a gesture's change is.
    void switchesChanged() { globe_.hand.wantFrame(); }
    // The view window took another size (GlobeHost::viewSize tells which):
    // the view is computed again at that size, keeping its turn. Before the
    // first Start, and while a Start loads, nothing is asked: the Start
    // takes the size the window then has.
    void viewResized() { globe_.hand.wantFrame(); }

    // Whether a change waits to be applied.
    bool pending() const { return globe_.hand.pending(); }
    // While no Start command is in progress: the pending change applied and
    // one frame shown.
    void applyWhileStill();

private:
    void turnBy(std::int64_t columns);
    void tiltBy(double dyPlane);
    void tiltTo(double latitude);
    void zoomAbout(double notches, int x, int y);

    Globe& globe_;
    GlobeHost& host_;
    int lastX_ = 0;
    int lastY_ = 0;
    int turnedFromColumn_ = 0;
    bool dragging_ = false;
    // The point of the globe the drag took hold of, where it began on the globe.
    std::optional<TPoint3D> grabbed_;
};
