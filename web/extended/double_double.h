#pragma once

// Numbers as the unevaluated sum of two doubles, hi + lo with |lo| at most
// half an ulp of hi: about 106 bits, enough to round the elementary functions
// to the 64 bits of an extended value as nearly always correctly (the error of
// each step below is a few units of 2^-104). The splitting products need no
// fused multiply-add, which WebAssembly lacks; nothing here may be compiled
// with reassociation (no -ffast-math).

namespace extended {

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
};

// a + b exactly, as a double and the error of its rounding.
inline DoubleDouble TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same where |a| >= |b|.
inline DoubleDouble QuickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a as two halves of 26 bits each (Dekker's split).
inline DoubleDouble Split(double a)
{
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const double t = kSplitter * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a x b exactly, as a double and the error of its rounding.
inline DoubleDouble TwoProduct(double a, double b)
{
    const double p = a * b;
    const DoubleDouble x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator*(DoubleDouble a, double b) { return a * DoubleDouble{b, 0.0}; }

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b)
{
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return QuickTwoSum(q1, q2) + DoubleDouble{q3, 0.0};
}

inline DoubleDouble operator/(DoubleDouble a, double b) { return a / DoubleDouble{b, 0.0}; }

// ln 2 and pi / 2 to 106 bits.
inline constexpr DoubleDouble kLn2{6.931471805599452862e-01, 2.319046813846299558e-17};
inline constexpr DoubleDouble kHalfPi{1.570796326794896558e+00, 6.123233995736766036e-17};

} // namespace extended
