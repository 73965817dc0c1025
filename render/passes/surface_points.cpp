#include "surface_points.h"

#include "column_chunks.h"
#include "globe_error.h"
#include "texel_column.h"
#include "view_area.h"

#include <algorithm>
#include <cmath>

namespace {

// The values of the scene that every ray uses.
struct Viewer {
    TPoint3D view; // ViewDir
    double xy;     // ProjXy
    double zy;     // ProjZy
};

Viewer ViewerOf(const SceneState& scene) { return {scene.ViewDir, scene.ProjXy, scene.ProjZy}; }

// The ray of a pixel is the line P0 + t V, parallel to the view direction V.
// P0 is built from the projected axes so that the screen position of P0 is
// (a, b) up to terms of the order of sin v (v = 1 degree); the globe therefore
// shows as very nearly a unit disc centred at a = sin v cos B, b = 0. d is the
// quarter discriminant of |P0 + t V|^2 = 1: positive when the line crosses the
// unit sphere twice. All in double precision.
struct Ray {
    TPoint3D p0;
    double s; // P0.V
    double d;
};

inline Ray RayAt(const Viewer& viewer, double a, double b)
{
    const TPoint3D& view = viewer.view;
    const double xy = viewer.xy, zy = viewer.zy;
    const TPoint3D p0{zy - a * view.y * zy - b * view.z, a * zy * view.x - a * view.z * xy,
                      b * view.x + a * xy * view.y - xy};
    const double s = p0.x * view.x + p0.y * view.y + p0.z * view.z;
    return {p0, s, s * s - p0.x * p0.x - p0.y * p0.y - p0.z * p0.z + 1.0};
}

// The larger root t = sqrt(d) - s is the crossing on the observer's side,
// where P.V = sqrt(d) > 0.
inline double NearRoot(const Ray& ray) { return std::sqrt(ray.d) - ray.s; }

inline TPoint3D PointAt(const Ray& ray, const TPoint3D& view, double t)
{
    return {t * view.x + ray.p0.x, t * view.y + ray.p0.y, t * view.z + ray.p0.z};
}

// The largest view-plane position and scene value with which every point
// found is ordinary. With |a|, |b| <= 1e6 and every component of V and both
// projected axes at most 2 in size, each component of P0 is at most
// 2 + 8e6 in size, s at most 6 times that, d at most s^2 + 1, so sqrt(d), t
// and the point's components stay below 1e9, far below kOrdinaryMagnitude.
constexpr double kSensiblePosition = 1e6;
constexpr double kSensibleSceneValue = 2.0;

bool AllWithin(const std::vector<double>& values, double limit)
{
    return std::all_of(values.begin(), values.end(), [&](double value) { return std::fabs(value) <= limit; });
}

} // namespace

SurfaceHit FindSurfacePoint(const SceneState& scene, double a, double b)
{
    const Viewer viewer = ViewerOf(scene);
    const Ray ray = RayAt(viewer, a, b);
    // Any overflow on the way leaves d infinite or NaN.
    if (!std::isfinite(ray.d))
        throw GlobeError(kFloatOverflow);
    if (ray.d <= 0.0)
        return {};
    const double t = NearRoot(ray);
    return {true, PointAt(ray, viewer.view, t), t};
}

void LastHit::takeLater(const LastHit& other)
{
    if (other.row > row || (other.row == row && other.column > column))
        *this = other;
}

void KeepLastHit(SceneState& scene, const std::vector<LastHit>& gathered)
{
    LastHit last;
    for (const LastHit& hit : gathered)
        last.takeLater(hit);
    if (last.row >= 0)
        scene.RayT = last.t;
}

std::optional<OrdinarySurface> OrdinarySurface::ForScene(const SceneState& scene, int viewWidth, int viewHeight)
{
    if (!IsOrdinary(scene.ViewDir) || !IsOrdinary(scene.ProjXy) || !IsOrdinary(scene.ProjZy))
        return std::nullopt;
    OrdinarySurface surface(scene);
    try {
        for (int column = 0; column < viewWidth; ++column)
            surface.x_.push_back(scene.PixelToX(column));
        for (int row = 0; row < viewHeight; ++row)
            surface.y_.push_back(scene.PixelToY(row));
    } catch (const GlobeError&) {
        return std::nullopt;
    }
    if (!AllWithin(surface.x_, kOrdinaryMagnitude) || !AllWithin(surface.y_, kOrdinaryMagnitude))
        return std::nullopt;
    return surface;
}

bool OrdinarySurface::findsOrdinaryPoints() const
{
    const Viewer viewer = ViewerOf(scene_);
    return AllWithin({viewer.view.x, viewer.view.y, viewer.view.z, viewer.xy, viewer.zy}, kSensibleSceneValue) &&
           AllWithin(x_, kSensiblePosition) && AllWithin(y_, kSensiblePosition);
}

// In exact arithmetic the ray's start is P0 = A + b C with C = (-Vz, 0, Vx)
// for the column's a, so P0.V = A.V does not depend on b (C.V = 0), and d is
// the parabola c - 2 (A.C) b - |C|^2 b^2 with c = (A.V)^2 + 1 - |A|^2. The
// pass's double arithmetic stays within a few units in the last place of the
// sizes of its terms of that; kSlack allows 2^15 times as much. Where the
// parabola lies below -slack the pass cannot find d > 0; the rows beyond,
// and two more each side, may. A view straight along the y axis (|C| = 0) or
// terms beyond the double range leave every row.
RowSpan OrdinarySurface::rowsThatMayHit(int column) const
{
    const int rows = int(y_.size());
    const RowSpan every{0, rows};
    if (rows == 0)
        return every;
    const Viewer viewer = ViewerOf(scene_);
    const TPoint3D& v = viewer.view;
    const double a = x_[std::size_t(column)];
    const TPoint3D start{viewer.zy - a * v.y * viewer.zy, a * viewer.zy * v.x - a * v.z * viewer.xy,
                         a * viewer.xy * v.y - viewer.xy};
    const double bMost = std::max(std::fabs(y_.front()), std::fabs(y_.back()));
    const double p0Size = 1.0 + std::fabs(start.x) + std::fabs(start.y) + std::fabs(start.z) +
                          bMost * (std::fabs(v.x) + std::fabs(v.z));
    const double viewSize = 1.0 + std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
    constexpr double kSlack = 0x1p-30;
    const double slack = kSlack * (1.0 + p0Size * p0Size * viewSize * viewSize);
    const double k = v.x * v.x + v.z * v.z;
    const double s = start.x * v.x + start.y * v.y + start.z * v.z;
    const double ac = start.z * v.x - start.x * v.z;
    const double c = s * s + 1.0 - (start.x * start.x + start.y * start.y + start.z * start.z) + slack;
    const double discriminant = ac * ac + k * c;
    if (!(k > 0.0) || !std::isfinite(discriminant) || !std::isfinite(slack))
        return every;
    if (discriminant < 0.0)
        return {0, 0};
    const double root = std::sqrt(discriminant);
    const double widen = kSlack * (1.0 + (std::fabs(ac) + root) / k);
    const double low = (-ac - root) / k - widen, high = (-ac + root) / k + widen;
    // y falls row by row (or rises, for a window upside down); either way the
    // rows within low .. high lie next to each other.
    const bool falling = y_.front() >= y_.back();
    const auto first = falling ? std::partition_point(y_.begin(), y_.end(), [&](double y) { return y > high; })
                               : std::partition_point(y_.begin(), y_.end(), [&](double y) { return y < low; });
    const auto end = falling ? std::partition_point(first, y_.end(), [&](double y) { return y >= low; })
                             : std::partition_point(first, y_.end(), [&](double y) { return y <= high; });
    constexpr int kRowsAside = 2;
    const int top = std::max(0, int(first - y_.begin()) - kRowsAside);
    return {top, std::max(top, std::min(rows, int(end - y_.begin()) + kRowsAside))};
}

// With every position and scene value at most kOrdinaryMagnitude in size no
// sum or product leaves the double range (1e100 squared is 1e200), so no
// pixel can fail. The loop takes no branch, so that the compiler takes two
// rows at once (see CMakeLists.txt), each with the same operations in the same
// order as FindSurfacePoint.
ColumnHits OrdinarySurface::fillColumn(int column, TPoint3D* points, RowSpan unmissed) const
{
    const RowSpan may = rowsThatMayHit(column);
    std::fill(points + unmissed.top, points + std::max(unmissed.top, std::min(unmissed.bottom, may.top)), TPoint3D{});
    std::fill(points + std::min(unmissed.bottom, std::max(unmissed.top, may.bottom)), points + unmissed.bottom,
              TPoint3D{});
    const Viewer viewer = ViewerOf(scene_);
    const double a = x_[std::size_t(column)];
    const double* y = y_.data();
    int lastRow = -1;
    for (int row = may.top; row < may.bottom; ++row) {
        const Ray ray = RayAt(viewer, a, y[row]);
        const bool hit = ray.d > 0.0;
        // The root of 0 rather than of a negative d: a miss takes no root.
        const double t = std::sqrt(hit ? ray.d : 0.0) - ray.s;
        const TPoint3D point = PointAt(ray, viewer.view, t);
        points[row].x = hit ? point.x : 0.0;
        points[row].y = hit ? point.y : 0.0;
        points[row].z = hit ? point.z : 0.0;
        lastRow = hit ? row : lastRow;
    }
    if (lastRow < 0)
        return {};
    int firstRow = may.top;
    while (firstRow < lastRow && IsMissMark(points[firstRow]))
        ++firstRow;
    return {{firstRow, lastRow + 1}, {lastRow, column, NearRoot(RayAt(viewer, a, y[lastRow]))}};
}

// Where no pixel can fail the pass goes column by column, the order in which
// the buffers lie, in chunks over the cores; RayT is then the parameter of
// the last hit of the row order gathered from all chunks. Otherwise the pass
// goes row by row and a failure ends it with the pixels before it written.
void ComputeSurfacePoints(ColumnWorkers& workers, SceneState& scene, PixelBuffers& buffers, int viewWidth,
                          int viewHeight)
{
    CheckViewSize(viewWidth, viewHeight);
    PixelGrids& grids = buffers.writeGrids();
    const std::optional<OrdinarySurface> surface = OrdinarySurface::ForScene(scene, viewWidth, viewHeight);
    if (!surface) {
        ForEachPixel(viewWidth, viewHeight, [&](int column, int row) {
            const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row));
            grids.SurfacePoints(column, row) = hit.point;
            if (hit.hit)
                scene.RayT = hit.t;
        });
        return;
    }
    std::vector<LastHit> lastHits(std::size_t(ColumnWorkerCount(workers, viewWidth)));
    ForEachColumnChunk(workers, viewWidth, [&](int worker, int first, int end) {
        for (int column = first; column < end; ++column) {
            const ColumnHits hits = surface->fillColumn(column, grids.SurfacePoints.column(column), {0, viewHeight});
            lastHits[std::size_t(worker)].takeLater(hits.last);
        }
    });
    KeepLastHit(scene, lastHits);
}

void ComputeSurfacePoints(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    ColumnWorkers callerAlone(1);
    ComputeSurfacePoints(callerAlone, scene, buffers, viewWidth, viewHeight);
}
