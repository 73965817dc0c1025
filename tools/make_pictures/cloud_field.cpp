#include "cloud_field.h"

#include "fixed_random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double bump(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

// 0 below `low`, 1 above `high`, a smooth S between.
double smoothStep(double low, double high, double x)
{
    const double t = std::clamp((x - low) / (high - low), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Clouds are drawn out along the winds, which blow mostly east-west: squeezing
// the noise north-south by this factor makes its features that much wider than tall.
constexpr double kEastWestStretch = 2.8;
// Noise lattice cells per unit of the globe's radius: the largest cloud masses
// are about a quarter of the Earth's radius across, 1600 km.
constexpr double kFrequency = 4.0;
// How far, in noise units, the warp moves a point: enough to curl the features.
constexpr double kWarpReach = 0.9;

} // namespace

double Cloudiness(double latitudeDegrees)
{
    const double a = std::abs(latitudeDegrees);
    return 0.40 + 0.40 * bump(latitudeDegrees, 6, 5) + 0.35 * bump(a, 52, 12) - 0.30 * bump(a, 23, 8);
}

CloudField::CloudField(std::uint32_t seed)
    : shape_(seed), warpX_(seed + 1), warpY_(seed + 2), warpZ_(seed + 3), detail_(seed + 4), cirrus_(seed + 6)
{
    FixedRandom random(seed + 5);
    storms_ = MakeStormSwirls(random);
}

// Domain warping: the noise is read at a point pushed aside by three other
// noises, which turns its round blobs into curls and streaks.
Point3 CloudField::warp(Point3 p) const
{
    const Point3 push{FractalNoise(warpX_, p, 4), FractalNoise(warpY_, p, 4), FractalNoise(warpZ_, p, 4)};
    return p + kWarpReach * push;
}

// Thin high cloud, 0 to 1: the ridges of a noise (1 where it crosses 0, gone
// where it passes +-0.25), squeezed north-south once more into streaks, and
// shown only over the patches where a coarser noise is positive. The offset
// keeps the streaks' lattice off the patches' lattice.
double CloudField::cirrus(Point3 p) const
{
    const double ridge = 1 - 4 * std::abs(FractalNoise(cirrus_, Point3{p.x, p.y, p.z * 2} + Point3{3, 1, 4}, 4));
    return std::max(0.0, ridge) * smoothStep(0.0, 0.3, FractalNoise(cirrus_, 0.5 * p, 2));
}

double CloudField::opacity(Point3 onSphere) const
{
    const double latitude = std::asin(std::clamp(onSphere.z, -1.0, 1.0)) * 180 / std::numbers::pi;
    Point3 p = Swirl(onSphere, storms_);
    // Tropical clouds gather in smaller clusters than the fronts of the storm
    // belts: 1.7 times the frequency at the equator, 1.35 times at 15 degrees.
    const double scale = kFrequency * (1 + 0.7 * bump(latitude, 0, 18));
    p = scale * Point3{p.x, p.y, p.z * kEastWestStretch};
    // The warped shape, with a fine unwarped noise that frays its edges.
    const double n = FractalNoise(shape_, warp(p), 6) + 0.12 * FractalNoise(detail_, 10.0 * p, 3);
    // n is roughly normal around 0 with spread 0.2, so a threshold of
    // 0.25 - 0.5 x cloudiness leaves about that fraction of the sky cloudy
    // (cloudiness 0.5: threshold 0, half the sky).
    const double threshold = 0.25 - 0.5 * Cloudiness(latitude);
    // A cloud's edge is a short ramp above the threshold; the further n rises
    // above it, the thicker the cloud: from 0.55 opaque at its edge to 1.
    const double cover = smoothStep(threshold - 0.03, threshold + 0.1, n);
    const double thickness = 0.55 + 0.45 * smoothStep(threshold, threshold + 0.35, n);
    // Cirrus veils are at most 0.35 opaque and show where there is no thicker cloud.
    return std::max(cover * thickness, 0.35 * cirrus(p));
}
