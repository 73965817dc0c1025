#pragma once

#include "scene_state.h"

// A vertical drag tilts the globe so that the point grabbed stays under the
// pointer: the observer latitude is chosen at which that point of the globe
// shows at the pointer's height.

// The view-plane position at which a point of the globe shows in the view of
// `scene` (ViewDir, ProjXy, ProjZy): the (a, b) whose ray, as the
// surface-point pass casts it, passes through the point.
struct PlanePosition {
    double x = 0.0;
    double y = 0.0;
};
PlanePosition PlanePositionOf(const SceneState& scene, const TPoint3D& point);

// The observer latitude in degrees, within -90 .. 90, at which `grabbed`, a
// point of the globe, shows at view-plane height planeY, the longitude,
// distance and 2-D window being those of `scene`. Where no latitude brings it
// that high or low, the latitude that brings it nearest, as far as the
// range allows.
double LatitudeShowingAt(const SceneState& scene, const TPoint3D& grabbed, double planeY);
