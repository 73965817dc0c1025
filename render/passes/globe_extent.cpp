#include "globe_extent.h"

#include "surface_points.h"

#include <cmath>

namespace {

struct LongVector {
    long double x, y, z;
};

LongVector Long(const TPoint3D& p) { return {p.x, p.y, p.z}; }
LongVector Minus(const LongVector& p, const LongVector& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
long double Dot(const LongVector& p, const LongVector& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

// The pass's d is s^2 - |P0|^2 + 1 with s = P0.V: 1 - Across(P0, P0), where
// Across(p, q) = p.q - (p.V)(q.V) is the product of the parts of p and q
// across the view direction V.
struct AcrossView {
    LongVector view;
    long double operator()(const LongVector& p, const LongVector& q) const
    {
        return Dot(p, q) - Dot(p, view) * Dot(q, view);
    }
};

} // namespace

// P0 = c + a A + b B, so d = 1 - k - 2 (ga a + gb b) - (Gaa a^2 + 2 Gab a b + Gbb b^2)
// with G, g and k the products across V of A, B and c. Where G is positive
// definite d is largest, r, at the centre p0 = -G^-1 g, and d > 0 is the
// ellipse (p - p0)' G (p - p0) < r, whose half extents along a and b are
// sqrt(r (G^-1)_aa) and sqrt(r (G^-1)_bb).
std::optional<PlaneBox> GlobeExtent(const SceneState& scene)
{
    const LongVector c = Long(RayStart(scene, 0.0, 0.0));
    const LongVector alongA = Minus(Long(RayStart(scene, 1.0, 0.0)), c);
    const LongVector alongB = Minus(Long(RayStart(scene, 0.0, 1.0)), c);
    const AcrossView across{Long(scene.ViewDir)};

    const long double gaa = across(alongA, alongA), gab = across(alongA, alongB), gbb = across(alongB, alongB);
    const long double ga = across(alongA, c), gb = across(alongB, c), k = across(c, c);
    const long double det = gaa * gbb - gab * gab;
    if (!(det > 0.0L) || !std::isfinite(det))
        return std::nullopt;
    const long double a0 = (gab * gb - gbb * ga) / det;
    const long double b0 = (gab * ga - gaa * gb) / det;
    const long double r = 1.0L - k - (ga * a0 + gb * b0);
    if (!(r > 0.0L) || !std::isfinite(r))
        return std::nullopt;
    const long double halfWidth = std::sqrt(r * gbb / det);
    const long double halfHeight = std::sqrt(r * gaa / det);
    return PlaneBox{double(a0 - halfWidth), double(a0 + halfWidth), double(b0 - halfHeight), double(b0 + halfHeight)};
}
