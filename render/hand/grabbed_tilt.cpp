#include "grabbed_tilt.h"

#include "globe_error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kLowestLatitude = -90.0;
constexpr double kHighestLatitude = 90.0;

// The rays of the surface-point pass start at P0(a, b), linear in a and b,
// and run along ViewDir V: a point P shows at the (a, b) with P = P0(a, b) + t V
// for some t, three linear equations in a, b and t, solved by Cramer's rule.
double Determinant(const double m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The scene's viewer at another latitude; nothing where the viewer cannot be
// set up there (a latitude of 0).
bool ViewerAt(SceneState& scene, double latitude)
{
    try {
        scene.SetViewer(scene.ObsLongit, latitude, scene.ObsDist);
        return true;
    } catch (const GlobeError&) {
        return false;
    }
}

// The latitude of an upright view from the observer's longitude that shows
// the point at height planeY: seen from latitude B the screen's up is
// u = (-sin B cos v, -sin B sin v, cos B), so the point shows at
// P.u = z cos B - h sin B = r cos(B + alpha), h being its part along the
// longitude v. On the observer's side (P.V = r sin(B + alpha) > 0) that is
// B = acos(planeY / r) - alpha. The program's view differs from this one by
// terms of the order of sin v.
double UprightLatitude(const SceneState& scene, const TPoint3D& p, double planeY)
{
    const double v = scene.ObsLongit / kDegrees;
    const double h = p.x * std::cos(v) + p.y * std::sin(v);
    const double r = std::hypot(h, p.z);
    if (!(r > 0.0))
        return scene.ObsLatit;
    const double b = std::acos(std::clamp(planeY / r, -1.0, 1.0)) - std::atan2(h, p.z);
    return std::clamp(b * kDegrees, kLowestLatitude, kHighestLatitude);
}

} // namespace

PlanePosition PlanePositionOf(const SceneState& scene, const TPoint3D& point)
{
    const TPoint3D& v = scene.ViewDir;
    const double xy = scene.ProjXy, zy = scene.ProjZy;
    // Columns: a, b, t. P0.x = zy - a Vy zy - b Vz, P0.y = a (zy Vx - Vz xy),
    // P0.z = b Vx + a xy Vy - xy.
    const double m[3][3] = {{-v.y * zy, -v.z, v.x}, {zy * v.x - v.z * xy, 0.0, v.y}, {xy * v.y, v.x, v.z}};
    const double rhs[3] = {point.x - zy, point.y, point.z + xy};
    const double whole = Determinant(m);
    double withA[3][3], withB[3][3];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            withA[row][column] = column == 0 ? rhs[row] : m[row][column];
            withB[row][column] = column == 1 ? rhs[row] : m[row][column];
        }
    return {Determinant(withA) / whole, Determinant(withB) / whole};
}

// From the upright view's latitude, a few secant steps on the program's own
// view bring the point to planeY; they stay on the side of the equator they
// start on, where the height is a smooth function of the latitude.
double LatitudeShowingAt(const SceneState& scene, const TPoint3D& grabbed, double planeY)
{
    const double start = UprightLatitude(scene, grabbed, planeY);
    if (start == 0.0)
        return start;
    const double lowest = start > 0.0 ? 1e-6 : kLowestLatitude;
    const double highest = start > 0.0 ? kHighestLatitude : -1e-6;
    SceneState at = scene;
    const auto missBy = [&](double latitude, double& miss) {
        if (!ViewerAt(at, latitude))
            return false;
        miss = PlanePositionOf(at, grabbed).y - planeY;
        return std::isfinite(miss);
    };
    double before = start, missBefore = 0.0;
    if (!missBy(before, missBefore))
        return start;
    double latitude = std::clamp(start + (start < highest ? 0.01 : -0.01), lowest, highest);
    for (int step = 0; step < 8; ++step) {
        double miss = 0.0;
        if (!missBy(latitude, miss))
            return start;
        if (std::fabs(miss) < 1e-12 || miss == missBefore)
            break;
        const double next = std::clamp(latitude - miss * (latitude - before) / (miss - missBefore), lowest, highest);
        before = latitude;
        missBefore = miss;
        latitude = next;
    }
    return latitude;
}
