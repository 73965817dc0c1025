#include "extended_functions.h"

#include "double_double.h"

#include <cmath>
#include <limits>

namespace extended {

namespace {

// Beyond these the exponential overflows or underflows the extended range.
constexpr double kLargestExpArgument = 11357.3;
constexpr double kSmallestExpArgument = -11400.0;
// Below this size sin x and tan^-1 x round to x, cos x to 1.
constexpr double kTinyAngle = 0x1p-40;
// A series is summed until its terms fall below this part of the sum.
constexpr double kSeriesEnd = 0x1p-112;

// An extended value as a double-double: exactly, within the double range.
DoubleDouble Split(long double x)
{
    const double hi = static_cast<double>(x);
    return {hi, static_cast<double>(x - hi)};
}

// The double-double rounded once to an extended value.
long double Rounded(DoubleDouble v) { return static_cast<long double>(v.hi) + v.lo; }

// pi / 2 in three parts, for reducing angles of many turns.
constexpr double kHalfPi1 = 1.5707963267948966;
constexpr double kHalfPi2 = 6.123233995736766e-17;
constexpr double kHalfPi3 = -1.4973849048591698e-33;

// x - k pi / 2, with k the nearest whole number to x / (pi / 2).
DoubleDouble ReducedAngle(DoubleDouble x, double& k)
{
    k = std::nearbyint(x.hi / kHalfPi1);
    DoubleDouble r = x - TwoProduct(k, kHalfPi1);
    r = r - TwoProduct(k, kHalfPi2);
    return r - TwoProduct(k, kHalfPi3);
}

// sin r and cos r for |r| <= pi / 4, by their series.
void SinCosSeries(DoubleDouble r, DoubleDouble& sine, DoubleDouble& cosine)
{
    const DoubleDouble r2 = r * r;
    DoubleDouble term = r;
    sine = r;
    for (int n = 3; std::fabs(term.hi) > kSeriesEnd * std::fabs(sine.hi); n += 2) {
        term = -(term * r2) / double((n - 1) * n);
        sine = sine + term;
    }
    term = {1.0, 0.0};
    cosine = term;
    for (int n = 2; std::fabs(term.hi) > kSeriesEnd; n += 2) {
        term = -(term * r2) / double((n - 1) * n);
        cosine = cosine + term;
    }
}

// sin x and cos x of a double-double angle.
void SinCos(DoubleDouble x, DoubleDouble& sine, DoubleDouble& cosine)
{
    double k = 0.0;
    DoubleDouble s, c;
    SinCosSeries(ReducedAngle(x, k), s, c);
    switch (int(std::fmod(k, 4.0) + 4.0) % 4) {
    case 0:
        sine = s, cosine = c;
        break;
    case 1:
        sine = c, cosine = -s;
        break;
    case 2:
        sine = -s, cosine = -c;
        break;
    default:
        sine = -c, cosine = s;
        break;
    }
}

// e^x as m 2^power with m from 1/sqrt 2 to sqrt 2, for |x| up to the
// extended range: x = power ln 2 + r, r / 1024 by its series for e^t - 1, then
// squared ten times as e^2t - 1 = (e^t - 1)(2 + (e^t - 1)).
DoubleDouble ExpScaled(DoubleDouble x, int& power)
{
    const double k = std::nearbyint(x.hi / kLn2.hi);
    power = int(k);
    const DoubleDouble r = (x - kLn2 * k) * 0x1p-10;
    DoubleDouble term = r, sum = r;
    for (int n = 2; std::fabs(term.hi) > kSeriesEnd * std::fabs(sum.hi); ++n) {
        term = term * r / double(n);
        sum = sum + term;
    }
    for (int i = 0; i < 10; ++i)
        sum = sum * (sum + DoubleDouble{2.0, 0.0});
    return sum + DoubleDouble{1.0, 0.0};
}

// m 2^power rounded to an extended value: the rounding of m, scaled exactly.
long double Scaled(DoubleDouble m, int power) { return std::ldexp(Rounded(m), power); }

// ln x for a positive finite x: x = m 2^e with m from 1/sqrt 2 to sqrt 2,
// ln m = 2 atanh f with f = (m - 1) / (m + 1), |f| < 0.18, by its series.
DoubleDouble LogOfPositive(long double x)
{
    int e = 0;
    long double m = std::frexp(x, &e);
    if (m < 0.70710678118654752L) {
        m *= 2;
        --e;
    }
    const DoubleDouble mm = Split(m);
    const DoubleDouble f = (mm - DoubleDouble{1.0, 0.0}) / (mm + DoubleDouble{1.0, 0.0});
    const DoubleDouble f2 = f * f;
    DoubleDouble power = f, sum = f;
    for (int n = 3;; n += 2) {
        power = power * f2;
        const DoubleDouble term = power / double(n);
        if (std::fabs(term.hi) <= kSeriesEnd * std::fabs(sum.hi))
            break;
        sum = sum + term;
    }
    return sum * 2.0 + kLn2 * double(e);
}

} // namespace

long double Sin(long double x)
{
    if (!std::isfinite(x))
        return std::numeric_limits<long double>::quiet_NaN();
    if (std::fabs(x) < kTinyAngle)
        return x;
    DoubleDouble s, c;
    SinCos(Split(x), s, c);
    return Rounded(s);
}

long double Cos(long double x)
{
    if (!std::isfinite(x))
        return std::numeric_limits<long double>::quiet_NaN();
    if (std::fabs(x) < kTinyAngle)
        return 1.0L;
    DoubleDouble s, c;
    SinCos(Split(x), s, c);
    return Rounded(c);
}

// From the double-precision angle z0, one Newton step on tan z = t: with
// s = sin z0 and c = cos z0, z = z0 + (t c - s) / (c + t s), which doubles
// the 53 correct bits.
long double Atan(long double x)
{
    if (std::isnan(x))
        return x;
    if (std::fabs(x) < kTinyAngle)
        return x;
    if (std::fabs(x) > std::numeric_limits<double>::max())
        return Rounded(x > 0 ? kHalfPi : -kHalfPi);
    const DoubleDouble t = Split(x);
    const double z0 = std::atan(t.hi);
    DoubleDouble s, c;
    SinCos({z0, 0.0}, s, c);
    return Rounded(DoubleDouble{z0, 0.0} + (t * c - s) / (c + t * s));
}

long double Log(long double x)
{
    if (std::isnan(x) || x < 0)
        return std::numeric_limits<long double>::quiet_NaN();
    if (x == 0)
        return -std::numeric_limits<long double>::infinity();
    if (std::isinf(x) || x == 1)
        return x == 1 ? 0.0L : x;
    return Rounded(LogOfPositive(x));
}

long double Exp(long double x)
{
    if (std::isnan(x))
        return x;
    if (x > kLargestExpArgument)
        return std::numeric_limits<long double>::infinity();
    if (x < kSmallestExpArgument)
        return 0.0L;
    int power = 0;
    const DoubleDouble m = ExpScaled(Split(x), power);
    return Scaled(m, power);
}

long double Pow(long double x, long double y)
{
    if (y == 0 || x == 1)
        return 1.0L;
    if (!(x > 0) || !std::isfinite(x) || !std::isfinite(y))
        return std::pow(static_cast<double>(x), static_cast<double>(y));
    const DoubleDouble exponent = LogOfPositive(x) * Split(y);
    if (exponent.hi > kLargestExpArgument)
        return std::numeric_limits<long double>::infinity();
    if (exponent.hi < kSmallestExpArgument)
        return 0.0L;
    int power = 0;
    const DoubleDouble m = ExpScaled(exponent, power);
    return Scaled(m, power);
}

} // namespace extended
