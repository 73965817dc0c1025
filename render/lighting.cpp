#include "lighting.h"

#include "view_area.h"

#include <cmath>

// LandLight is a diffuse term, 1.15 c^1.5. SeaLight is a diffuse term
// 1.75 c^1.25 times one plus a glint, 8 exp(-600 theta^2), centred where the
// sun stands overhead (theta = 0): half its peak at 0.034 rad, so at theta =
// 0.02, 0.05, 0.1 SeaLight is 12.76, 4.866, 1.774. c is floored at 0.1, which
// keeps a faint light on the night side and keeps the logarithm and the
// division finite; a c above 1 (a point exactly under the sun, by rounding) is
// taken as 1. Powers and angle in extended precision; theta is held as a
// single, as both factors are stored.
LightFactors LightFactorsForCosine(double c)
{
    if (c < 0.1)
        c = 0.1;
    if (c > 1.0)
        c = 1.0;
    const long double cosine = c;
    const long double logC = std::log(cosine);
    const float theta = static_cast<float>(std::atan(std::sqrt(1.0L - cosine * cosine) / cosine));
    const long double glint = 8.0L * std::exp(-600.0L * theta * theta);
    LightFactors factors;
    factors.land = static_cast<float>(std::exp(1.5L * logC) * 1.15L);
    factors.sea = static_cast<float>((glint + 1.0L) * 1.75L * std::exp(1.25L * logC));
    return factors;
}

// The surface point of the unit sphere is its own normal.
LightFactors LightFactorsAt(const TPoint3D& surfacePoint, const TPoint3D& sunDir)
{
    constexpr float kNoGlobe = 1000.0f;
    if (!(Norm(surfacePoint) > 0.0))
        return {kNoGlobe, kNoGlobe};
    return LightFactorsForCosine(CosAngle(surfacePoint, sunDir));
}

void ComputeLighting(const SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    ForEachPixel(viewWidth, viewHeight, [&](int column, int row) {
        const LightFactors factors = LightFactorsAt(buffers.SurfacePoints(column, row), scene.SunDir);
        buffers.LandLight(column, row) = factors.land;
        buffers.SeaLight(column, row) = factors.sea;
    });
}
