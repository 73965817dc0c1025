#include "lighting.h"

#include "sure_rounding.h"

#include <cmath>

namespace {

// The cosine above which the sea glint's angle is left to extended precision:
// there 1 - c^2 is so small that its rounding in extended precision decides
// the angle's last bits.
constexpr double kGlintDefinedCosine = 0.999;
// Below this cosine the angle is above 0.3175 and the glint below 5e-26, which
// leaves 1 + glint exactly 1 in extended precision: the angle does not matter.
constexpr double kNoGlintCosine = 0.95;
// How far the double-precision factors below may lie from the extended ones,
// relative to their size: their few roundings and those of the library
// functions stay below 2^-44; the angle, from 1 - c^2 rounded in double with c
// up to 0.999, below 2^-44 as well. Both bounds with a wide margin.
const double kFactorError = std::ldexp(1.0, -40);
const double kAngleError = std::ldexp(1.0, -36);

} // namespace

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

// c^1.5 = c sqrt(c) and c^1.25 = c sqrt(sqrt(c)): square roots are exact to
// half a unit, where exp and log in double would not come as close. A cosine
// known only within cosineError carries that error into the powers 1.5 and
// 1.25 times, on top of their own; its glint angle would carry it hundreds of
// times, so near the glint only an exact cosine is taken.
std::optional<LightFactors> SureLightFactors(double c, double cosineError)
{
    const double highestCosine = cosineError == 0.0 ? kGlintDefinedCosine : kNoGlintCosine;
    if (!(c * (1.0 - cosineError) > 0.1 && c * (1.0 + cosineError) <= highestCosine))
        return std::nullopt;
    const double root = std::sqrt(c);
    const double power125 = c * std::sqrt(root);
    double sea = 1.75 * power125;
    if (c >= kNoGlintCosine) {
        const std::optional<float> theta = SureSingle(std::atan(std::sqrt(1.0 - c * c) / c), kAngleError);
        if (!theta)
            return std::nullopt;
        const double angle = *theta;
        sea = (8.0 * std::exp(-600.0 * angle * angle) + 1.0) * 1.75 * power125;
    }
    const std::optional<float> land = SureSingle(c * root * 1.15, kFactorError + 1.5 * cosineError);
    const std::optional<float> seaSingle = SureSingle(sea, kFactorError + 1.25 * cosineError);
    if (!land || !seaSingle)
        return std::nullopt;
    return LightFactors{*land, *seaSingle};
}

LightFactors QuickLightFactorsForCosine(double c)
{
    if (const std::optional<LightFactors> factors = SureLightFactors(c, 0.0))
        return *factors;
    return LightFactorsForCosine(c);
}
