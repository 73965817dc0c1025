#pragma once

#include <cmath>

// World frame: the globe is the unit sphere at the origin; z points to the north
// pole, x to longitude 0 on the equator, y to longitude +90 degrees. A direction of
// longitude L and latitude B is (cos L cos B, sin L cos B, sin B).
struct TPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// r := to - from, the vector from the first point to the second: the first
// argument is subtracted from the second (VecSub({1, 0, 0}, {3, 2, 0}, r) gives
// r = (2, 2, 0)). r may alias either point.
void VecSub(TPoint3D from, TPoint3D to, TPoint3D& r);
double Dot(const TPoint3D& a, const TPoint3D& b);
double Norm(const TPoint3D& a);

// The shortest length whose direction counts: the extended value nearest
// 1e-25. A length below it (strictly) has no angle to speak of.
inline constexpr long double kShortestLength = 1e-25L;
// Cosine of the angle between a and b; 0 when either is shorter than kShortestLength.
double CosAngle(const TPoint3D& a, const TPoint3D& b);

// The largest magnitude counted as ordinary: with every input at most 1e100
// in size, the few sums, products and quotients of a pass stay far inside the
// double range (1e100 squared is 1e200), so nothing in it can fail and it may
// take its pixels in any order.
inline constexpr double kOrdinaryMagnitude = 1e100;
inline bool IsOrdinary(double value) { return std::fabs(value) <= kOrdinaryMagnitude; }
inline bool IsOrdinary(const TPoint3D& p) { return IsOrdinary(p.x) && IsOrdinary(p.y) && IsOrdinary(p.z); }
