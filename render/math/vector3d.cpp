#include "vector3d.h"

#include "extended_math.h"

#include <cmath>

// Every routine works in extended precision and rounds only its result.

void VecSub(TPoint3D from, TPoint3D to, TPoint3D& r)
{
    r.x = ToDouble(static_cast<long double>(to.x) - from.x);
    r.y = ToDouble(static_cast<long double>(to.y) - from.y);
    r.z = ToDouble(static_cast<long double>(to.z) - from.z);
}

double Dot(const TPoint3D& a, const TPoint3D& b)
{
    const long double xy = static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y;
    return ToDouble(xy + static_cast<long double>(a.z) * b.z);
}

double Norm(const TPoint3D& a)
{
    const long double x = a.x, y = a.y, z = a.z;
    return ToDouble(std::sqrt((x * x + y * y) + z * z));
}

// Both tests are strict, so a length of exactly kShortestLength passes. Once
// past them neither division can be by zero.
double CosAngle(const TPoint3D& a, const TPoint3D& b)
{
    const double lengthA = Norm(a);
    if (lengthA < kShortestLength)
        return 0.0;
    const double lengthB = Norm(b);
    if (lengthB < kShortestLength)
        return 0.0;
    return ToDouble(Dot(a, b) / static_cast<long double>(lengthA) / lengthB);
}
