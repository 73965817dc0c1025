#include "surface_points.h"

#include "globe_error.h"
#include "row_bands.h"
#include "view_area.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The view-plane positions of every column and row, each found once; nothing
// when one of them cannot be found, or when one is so far out that the ray
// arithmetic of some pixel might fail.
struct PixelPositions {
    std::vector<double> x; // by column
    std::vector<double> y; // by row
};

std::optional<PixelPositions> PositionsIfOrdinary(const SceneState& scene, int viewWidth, int viewHeight)
{
    const TPoint3D& view = scene.ViewDir;
    if (!IsOrdinary(view) || !IsOrdinary(scene.ProjXy) || !IsOrdinary(scene.ProjZy))
        return std::nullopt;
    PixelPositions positions;
    try {
        for (int column = 0; column < viewWidth; ++column)
            positions.x.push_back(scene.PixelToX(column));
        for (int row = 0; row < viewHeight; ++row)
            positions.y.push_back(scene.PixelToY(row));
    } catch (const GlobeError&) {
        return std::nullopt;
    }
    for (const std::vector<double>* values : {&positions.x, &positions.y})
        for (double value : *values)
            if (!IsOrdinary(value))
                return std::nullopt;
    return positions;
}

} // namespace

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

// With every position and every scene value at most 1e100 in size, no sum or
// product of FindSurfacePoint leaves the double range, so no pixel can fail and
// the pass can go column by column, the order in which the buffers lie, in
// bands of rows side by side; RayT is then the parameter of the hit in the
// lowest row, rightmost in it, which is the last hit of the row order: the last
// hit of the lowest band that has one. Otherwise the pass goes row by row and a
// failure ends it with the pixels before it written.
void ComputeSurfacePoints(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    CheckViewSize(viewWidth, viewHeight);
    PixelGrids& grids = buffers.writeGrids();
    const std::optional<PixelPositions> positions = PositionsIfOrdinary(scene, viewWidth, viewHeight);
    if (!positions) {
        ForEachPixel(viewWidth, viewHeight, [&](int column, int row) {
            const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row));
            grids.SurfacePoints(column, row) = hit.point;
            if (hit.hit)
                scene.RayT = hit.t;
        });
        return;
    }
    struct LastHit {
        int row = -1;
        double t = 0.0;
    };
    std::vector<LastHit> lastHits(std::size_t(RowBandCount(viewHeight)));
    ForEachRowBand(viewHeight, [&](int band, int top, int bottom) {
        LastHit& last = lastHits[std::size_t(band)];
        for (int column = 0; column < viewWidth; ++column) {
            TPoint3D* points = grids.SurfacePoints.column(column);
            const double a = positions->x[std::size_t(column)];
            for (int row = top; row < bottom; ++row) {
                const SurfaceHit hit = FindSurfacePoint(scene, a, positions->y[std::size_t(row)]);
                points[row] = hit.point;
                if (hit.hit && row >= last.row)
                    last = {row, hit.t};
            }
        }
    });
    for (const LastHit& last : lastHits)
        if (last.row >= 0)
            scene.RayT = last.t;
}
