#pragma once

#include "column_workers.h"
#include "pixel_buffers.h"
#include "scene_state.h"
#include "view_area.h"

#include <optional>
#include <vector>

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

// The last hit of the row order among some pixels: the one in the lowest row
// that has a hit, the rightmost in that row. Row -1 for none.
struct LastHit {
    int row = -1;
    int column = -1;
    double t = 0.0;

    // Keeps whichever of the two comes later in the row order.
    void takeLater(const LastHit& other);
};

// RayT := the ray parameter of the last of the gathered hits; unchanged
// when there is none.
void KeepLastHit(SceneState& scene, const std::vector<LastHit>& gathered);

// One column of surface points: the rows that may show the globe (every row
// outside them holds the miss mark) and the column's last hit.
struct ColumnHits {
    RowSpan globeRows;
    LastHit last;
};

// The surface points of a scene in which no pixel's arithmetic can fail, so
// that they may be found column by column, in any order (ForScene says when).
class OrdinarySurface {
public:
    // The surface of a viewWidth x viewHeight view image (a size that fits the
    // buffers); nothing when a view-plane position or a scene value lies beyond
    // kOrdinaryMagnitude, or cannot be found at all.
    static std::optional<OrdinarySurface> ForScene(const SceneState& scene, int viewWidth, int viewHeight);

    // Whether every point it finds is itself ordinary (IsOrdinary), so that
    // no later pass can fail on them either: true for every 2-D window of a
    // sensible size (see surface_points.cpp).
    bool findsOrdinaryPoints() const;

    // Fills rows 0 .. viewHeight - 1 of one column of SurfacePoints, each as
    // FindSurfacePoint gives it, where outside `unmissed` they hold the miss
    // mark already: only the rows where a ray can meet the globe are
    // computed (rowsThatMayHit), and the other rows of `unmissed` get the mark.
    ColumnHits fillColumn(int column, TPoint3D* points, RowSpan unmissed) const;

    // The rows of a column outside which no ray meets the globe as the pass
    // computes it (see surface_points.cpp); empty where none can.
    RowSpan rowsThatMayHit(int column) const;

private:
    explicit OrdinarySurface(const SceneState& scene) : scene_(scene) {}

    const SceneState& scene_;
    std::vector<double> x_; // view-plane x by column
    std::vector<double> y_; // view-plane y by row
};

// Fills SurfacePoints for every pixel of a viewWidth x viewHeight view image,
// row by row from the top, each row left to right; RayT keeps the ray
// parameter of the last hit. Elements outside the image area are untouched.
// A size that does not fit the buffers raises GlobeError, nothing written.
// The workers share the pass where that gives the same; without them it runs
// on the calling thread alone, with the same results.
void ComputeSurfacePoints(ColumnWorkers& workers, SceneState& scene, PixelBuffers& buffers, int viewWidth,
                          int viewHeight);
void ComputeSurfacePoints(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight);
