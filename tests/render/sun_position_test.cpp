#include "sun_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Degrees between two longitudes, across the date line too.
double LongitudeApart(double a, double b)
{
    const double apart = std::fabs(a - b);
    return std::min(apart, 360 - apart);
}

// The equinoxes and solstices of five years (their moments to the second),
// a few other moments, each with the sub-solar point from a full ephemeris
// (VSOP87 with nutation and aberration, through PyEphem 4.1): latitude the
// apparent declination, longitude the apparent right ascension less the
// apparent sidereal time at Greenwich.
TEST(SubsolarPoint, AgreesWithTheEphemerisWithinAFiftiethOfADegree)
{
    const struct {
        const char* moment;
        double latitude;
        double longitude;
    } almanac[] = {
        {"1955-03-21T09:35:12Z", 0.0002, 38.0679},      {"1955-06-22T04:31:33Z", 23.4447, 112.5231},
        {"1955-09-23T19:40:58Z", -0.0001, -117.1186},   {"1955-12-22T15:10:47Z", -23.4442, -48.0960},
        {"2000-03-20T07:35:17Z", 0.0001, 68.0374},      {"2000-06-21T01:47:51Z", 23.4378, 153.4685},
        {"2000-09-22T17:27:35Z", 0.0000, -83.7731},     {"2000-12-21T13:37:18Z", -23.4381, -24.7528},
        {"2024-03-20T03:06:22Z", 0.0001, 135.2631},     {"2024-06-20T20:51:03Z", 23.4382, -132.3162},
        {"2024-09-22T12:43:32Z", 0.0002, -12.7546},     {"2024-12-21T09:20:21Z", -23.4384, 39.4716},
        {"2026-03-20T14:45:53Z", 0.0001, -39.6201},     {"2026-06-21T08:24:31Z", 23.4379, 54.3170},
        {"2026-09-23T00:05:09Z", -0.0000, 176.8493},    {"2026-12-21T20:50:00Z", -23.4374, -132.9381},
        {"2050-03-20T10:19:06Z", 0.0002, 27.0713},      {"2050-06-21T03:32:35Z", 23.4308, 127.3138},
        {"2050-09-22T19:27:57Z", 0.0001, -113.8466},    {"2050-12-21T16:38:00Z", -23.4304, -69.9508},
        {"2026-06-21T12:00:00Z", 23.4379, 0.4543},      {"1969-12-31T23:59:59Z", -23.0567, -179.1779},
        {"2038-01-19T03:14:08Z", -20.3278, 134.1138},   {"2026-02-11T18:30:00Z", -13.8377, -93.9564},
        {"2026-11-03T06:45:00Z", -15.0828, 74.6383},
    };
    for (const auto& a : almanac) {
        const SubsolarPoint point = SubsolarPointAt(ParseUtcMoment(a.moment));
        EXPECT_NEAR(point.latitude, a.latitude, 0.02) << a.moment;
        EXPECT_LE(LongitudeApart(point.longitude, a.longitude), 0.02) << a.moment << ": " << point.longitude;
        EXPECT_TRUE(point.longitude > -180 && point.longitude <= 180) << a.moment << ": " << point.longitude;
    }
}

} // namespace
