#include "surface_points.h"

#include "globe_error.h"
#include "view_area.h"

#include <cmath>

// The ray of a pixel is the line P0 + t V, parallel to the view direction V.
// P0 is built from the projected axes so that the screen position of P0 is
// (a, b) up to terms of the order of sin v (v = 1 degree); the globe therefore
// shows as very nearly a unit disc centred at a = sin v cos B, b = 0. d is the
// quarter discriminant of |P0 + t V|^2 = 1: positive when the line crosses the
// unit sphere twice. The larger root t = sqrt(d) - s is the crossing on the
// observer's side, where P.V = sqrt(d) > 0. All in double precision.
SurfaceHit FindSurfacePoint(const SceneState& scene, double a, double b)
{
    const TPoint3D& view = scene.ViewDir;
    const double xy = scene.ProjXy;
    const double zy = scene.ProjZy;
    const TPoint3D p0{zy - a * view.y * zy - b * view.z, a * zy * view.x - a * view.z * xy,
                      b * view.x + a * xy * view.y - xy};
    const double s = p0.x * view.x + p0.y * view.y + p0.z * view.z;
    const double d = s * s - p0.x * p0.x - p0.y * p0.y - p0.z * p0.z + 1.0;
    // Any overflow on the way leaves d infinite or NaN.
    if (!std::isfinite(d))
        throw GlobeError(kFloatOverflow);
    if (d <= 0.0)
        return {};
    const double t = std::sqrt(d) - s;
    return {true, {t * view.x + p0.x, t * view.y + p0.y, t * view.z + p0.z}, t};
}

void ComputeSurfacePoints(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    ForEachPixel(viewWidth, viewHeight, [&](int column, int row) {
        const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row));
        buffers.SurfacePoints(column, row) = hit.point;
        if (hit.hit)
            scene.RayT = hit.t;
    });
}
