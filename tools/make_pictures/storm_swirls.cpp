#include "storm_swirls.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

Point3 fromLongitudeLatitude(double longitude, double latitude)
{
    return {std::cos(longitude) * std::cos(latitude), std::sin(longitude) * std::cos(latitude), std::sin(latitude)};
}

double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Point3 cross(Point3 a, Point3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Rodrigues' rotation of p by `angle` about the unit axis k: with k = z and
// angle = 90 degrees, (1, 0, 0) goes to (0, 1, 0), i.e. anticlockwise seen from +z.
Point3 rotate(Point3 p, Point3 k, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return c * p + s * cross(k, p) + (dot(k, p) * (1 - c)) * k;
}

// `count` storms between the two latitudes (degrees, north positive) at any longitude.
void addStorms(std::vector<StormSwirl>& storms, FixedRandom& random, int count, double fromLatitude,
               double toLatitude, double radius, double turn)
{
    for (int i = 0; i < count; ++i) {
        const double latitude = random.between(fromLatitude, toLatitude) * kDegree;
        const double longitude = random.between(0, 360) * kDegree;
        const double size = radius * random.between(0.7, 1.3);
        const double winding = std::copysign(turn * random.between(0.6, 1.2), latitude);
        storms.push_back({fromLongitudeLatitude(longitude, latitude), size, winding});
    }
}

} // namespace

std::vector<StormSwirl> MakeStormSwirls(FixedRandom& random)
{
    std::vector<StormSwirl> storms;
    addStorms(storms, random, 7, 38, 62, 8 * kDegree, 1.6);
    addStorms(storms, random, 8, -62, -38, 8 * kDegree, 1.6);
    addStorms(storms, random, 2, 10, 22, 3.5 * kDegree, 3.0);
    addStorms(storms, random, 1, -20, -10, 3.5 * kDegree, 3.0);
    return storms;
}

Point3 Swirl(Point3 p, const std::vector<StormSwirl>& storms)
{
    for (const StormSwirl& storm : storms) {
        // 1 - cos of the arc from the centre: about arc^2 / 2 for short arcs.
        const double gap = 1 - dot(p, storm.centre);
        const double reach = storm.radius * storm.radius / 2;
        // Winding the field anticlockwise by t shows at p what lay at p turned back by t.
        if (gap < 12 * reach)
            p = rotate(p, storm.centre, -storm.turn * std::exp(-gap / reach));
    }
    return p;
}
