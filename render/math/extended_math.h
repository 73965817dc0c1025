#pragma once

#include "globe_error.h"

#include <cmath>

// The program computes in x87 extended precision (64-bit mantissa) and stores
// doubles. These are the constants it uses in that precision and the checked
// steps where a fault would otherwise turn into an infinity or a NaN.

// The extended values nearest to pi and to 1/180.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kOneOver180 = 1.0L / 180;

// Rounds an extended value to double. A value beyond the double range raises
// kFloatOverflow and a NaN raises kInvalidOperation, so neither is ever stored.
inline double ToDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isnan(stored))
        throw GlobeError(kInvalidOperation);
    if (std::isinf(stored))
        throw GlobeError(kFloatOverflow);
    return stored;
}

// numerator / denominator in extended; a zero denominator raises
// kDivisionByZero (kInvalidOperation for 0 / 0).
inline long double Divide(long double numerator, long double denominator)
{
    if (denominator == 0.0L)
        throw GlobeError(numerator == 0.0L ? kInvalidOperation : kDivisionByZero);
    return numerator / denominator;
}

// (angle * pi) * (1/180), formed left to right in extended and stored as a
// double: 180 gives 3.141592653589793, 15 gives 0.26179938779914946 (one
// ulp above what 15 * pi / 180 gives in double arithmetic).
inline double DegreesToRadians(double angle)
{
    return ToDouble(angle * kPi * kOneOver180);
}
