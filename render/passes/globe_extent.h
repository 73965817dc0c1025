#pragma once

#include "scene_state.h"

#include <optional>

// A rectangle of the view plane: x from left to right, y from bottom to top.
struct PlaneBox {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
};

// The smallest rectangle of the view plane that holds every position whose
// ray meets the globe (the surface-point test d > 0, FindSurfacePoint), for
// the viewer of the scene (ViewDir, ProjXy, ProjZy). From latitude 0 up it is
// very nearly the square around the unit disc centred at a = sin 1 deg cos B,
// b = 0 (at latitude 15: x from -0.9832 to 1.0169, y from -1.0001 to 1.0002);
// below the equator, where the axes are those of the opposite latitude, it is
// found the same way. Nothing for a viewer that is not a number, or one whose
// rays never meet the globe.
std::optional<PlaneBox> GlobeExtent(const SceneState& scene);
