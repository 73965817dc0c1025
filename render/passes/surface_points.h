#pragma once

#include "pixel_buffers.h"
#include "scene_state.h"

// What the ray of one pixel meets: the point of the globe on the observer's
// side and its ray parameter t, or nothing.
struct SurfaceHit {
    bool hit = false;
    TPoint3D point; // all-zero without a hit
    double t = 0.0;
};

// The globe point seen at view-plane position (a, b), using ViewDir, ProjXy and
// ProjZy of the scene. A line that only touches the sphere is a miss. A
// position so far out that the arithmetic leaves the double range raises
// GlobeError(kFloatOverflow).
SurfaceHit FindSurfacePoint(const SceneState& scene, double a, double b);

// Fills SurfacePoints for every pixel of a viewWidth x viewHeight view image,
// row by row from the top, each row left to right; RayT keeps the ray
// parameter of the last hit. Elements outside the image area are untouched.
// A size that does not fit the buffers raises GlobeError, nothing written.
void ComputeSurfacePoints(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight);
