#include "sun_position.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSecondsPerDay = 86'400;
constexpr double kDaysPerCentury = 36'525;
// J2000.0, 2000-01-01T12:00:00, in Unix seconds. The formulas want
// terrestrial time; taking UTC instead (about a minute off) moves the sun by
// less than 0.001 degrees.
constexpr double kJ2000 = 946'728'000;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Into -180 < angle <= 180.
double Wrapped(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180)
        return wrapped - 360;
    if (wrapped <= -180)
        return wrapped + 360;
    return wrapped;
}

// The sun seen from the Earth, T Julian centuries after J2000.0.
struct SolarAngles {
    double declination;    // degrees
    double equationOfTime; // minutes: apparent minus mean solar time
};

SolarAngles SolarAnglesAt(double T)
{
    const double meanLongitude = 280.46646 + T * (36'000.76983 + T * 0.0003032);
    const double meanAnomaly = Radians(357.52911 + T * (35'999.05029 - T * 0.0001537));
    const double eccentricity = 0.016708634 - T * (0.000042037 + T * 0.0000001267);
    const double centre = std::sin(meanAnomaly) * (1.914602 - T * (0.004817 + T * 0.000014)) +
                          std::sin(2 * meanAnomaly) * (0.019993 - T * 0.000101) + std::sin(3 * meanAnomaly) * 0.000289;
    // Nutation and aberration, from the longitude of the Moon's ascending node.
    const double node = Radians(125.04 - 1934.136 * T);
    const double apparentLongitude = Radians(meanLongitude + centre - 0.00569 - 0.00478 * std::sin(node));
    const double meanObliquity = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60;
    const double obliquity = Radians(meanObliquity + 0.00256 * std::cos(node));

    const double L0 = Radians(meanLongitude);
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double e = eccentricity;
    const double M = meanAnomaly;
    const double equation = y * std::sin(2 * L0) - 2 * e * std::sin(M) + 4 * e * y * std::sin(M) * std::cos(2 * L0) -
                            0.5 * y * y * std::sin(4 * L0) - 1.25 * e * e * std::sin(2 * M);
    return {Degrees(std::asin(std::sin(obliquity) * std::sin(apparentLongitude))), 4 * Degrees(equation)};
}

} // namespace

// The sun is over the meridian where the apparent solar time is noon: at
// UTC hour h that is 15 degrees west for every hour past 12, shifted by the
// equation of time. 2026-06-21T12:00:00Z: declination 23.438, equation of
// time -1.8 minutes, so the longitude is -15 * (12 - 12 - 0.0304) = 0.456.
SubsolarPoint SubsolarPointAt(UtcSeconds moment)
{
    const double centuries = (double(moment) - kJ2000) / kSecondsPerDay / kDaysPerCentury;
    const SolarAngles sun = SolarAnglesAt(centuries);
    // A whole day is a whole turn, so the negative remainder of a moment
    // before 1970 gives the same longitude after the wrap.
    const double utcHours = double(moment % 86'400) / 3600;
    return {sun.declination, Wrapped(-15 * (utcHours - 12 + sun.equationOfTime / 60))};
}
