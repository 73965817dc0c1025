#pragma once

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
// Cosine of the angle between a and b; 0 when either is shorter than 1e-25.
double CosAngle(const TPoint3D& a, const TPoint3D& b);
