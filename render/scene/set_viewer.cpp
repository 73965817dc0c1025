#include "scene_state.h"

#include "extended_math.h"

#include <cmath>

namespace {

// The cosine of the angle between two lines: (Dot / |p|) / |q|, without the
// length thresholds of CosAngle.
double LineCosine(const TPoint3D& p, const TPoint3D& q)
{
    return ToDouble(Divide(Divide(Dot(p, q), Norm(p)), Norm(q)));
}

// The screen-up component of the image of the unit x axis, found from the
// points where the plane tangent to the globe at ViewDir meets the x axis, Tx,
// and the z axis, Tz: cxz is the cosine of the screen angle between the images
// of the two axes, kx the foreshortening of the x axis. For latitude 15
// (longitude 1): cxz = -0.9977335712, kx = 0.2593674636, result -0.2587796257.
// The construction only gives the magnitude |cos v| |sin B| (with a minus),
// so below the equator the sign is turned: the image of the x axis then points
// up the screen.
double ProjectedXAxis(const TPoint3D& viewDir, double tz, double latitudeRadians)
{
    const TPoint3D tx{ToDouble(Divide(1.0L, viewDir.x)), 0.0, 0.0};
    const TPoint3D zAxisPoint{0.0, 0.0, tz};
    const TPoint3D origin;
    TPoint3D toTx, toTz, txToOrigin, txToView;
    VecSub(viewDir, tx, toTx);
    VecSub(viewDir, zAxisPoint, toTz);
    VecSub(tx, origin, txToOrigin);
    VecSub(tx, viewDir, txToView);
    const double cxz = LineCosine(toTx, toTz);
    const double kx = LineCosine(txToOrigin, txToView);
    const long double projXy = static_cast<long double>(kx) * cxz;
    return ToDouble(latitudeRadians < 0.0 ? -projXy : projXy);
}

} // namespace

// The screen's up direction is u = (-sin B cos v, -sin B sin v, cos B);
// ProjXy and ProjZy are the up components of the unit x and z axes. At
// latitude 15: ViewDir = (0.9657787111, 0.01685773011, 0.2588190451),
// ProjXy = -0.2587796257, ProjZy = 0.9659258263.
void SceneState::SetViewer(double longitude, double latitude, double)
{
    const double v = DegreesToRadians(longitude);
    const double b = DegreesToRadians(latitude);
    const long double cosB = std::cos(static_cast<long double>(b));
    const long double sinB = std::sin(static_cast<long double>(b));
    const long double cosV = std::cos(static_cast<long double>(v));
    ViewDir = {ToDouble(cosB * cosV), ToDouble(cosB * std::sin(static_cast<long double>(v))), ToDouble(sinB)};

    // On the equator (or so near it that 1/ViewDir.z leaves the double range)
    // the tangent plane never meets the z axis; the axes then take their
    // limits, -sin B cos v (0 at B = 0) and cos B.
    const double tz = ViewDir.z == 0.0 ? 0.0 : static_cast<double>(1.0L / ViewDir.z);
    if (ViewDir.z == 0.0 || std::isinf(tz))
        ProjXy = ToDouble(-sinB * cosV);
    else
        ProjXy = ProjectedXAxis(ViewDir, tz, b);
    ProjZy = ToDouble(cosB);
}
