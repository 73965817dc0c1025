#pragma once

// The arithmetic of x86-64's long double (the x87 extended format: a 64-bit
// significand, a 15-bit exponent, rounding to nearest, ties to even) done
// with integers on the bit patterns of IEEE binary128, which has the same
// exponent range and a wider significand, so that it holds every extended
// value exactly. This is how a long double computes on WebAssembly, where the
// compiler makes it a binary128 (extended_arithmetic.cpp): every result is
// the exact result rounded once to 64 bits, as the x87 unit rounds it. The
// operands are first rounded to 64 bits as the x87 unit would hold them (the
// compiler writes a long double constant with all 113 bits).
//
// Plain integer code, so the native tests run it beside the x87 unit itself.

#include <bit>
#include <cstdint>
#include <utility>

namespace extended {

using u128 = unsigned __int128;

inline constexpr int kPrecision = 64;                // significand bits of the x87 extended format
inline constexpr int kFractionBits = 112;            // stored fraction bits of binary128
inline constexpr int kBias = 16383;
inline constexpr int kMaxExponent = 16383;           // of the largest finite value's leading bit
inline constexpr int kMinExponent = -16382;          // of the smallest normal value's leading bit
inline constexpr int kLowestBit = kMinExponent - kPrecision + 1; // the exponent of the smallest extended subnormal
inline constexpr u128 kSignBit = u128(1) << 127;
inline constexpr u128 kFractionMask = (u128(1) << kFractionBits) - 1;
inline constexpr u128 kQuietNaN = (u128(0x7fff) << kFractionBits) | (u128(1) << (kFractionBits - 1));

// A finite value as significand x 2^exponent, or what else it is.
struct Unpacked {
    enum class Kind { Zero, Finite, Infinite, NaN };
    Kind kind = Kind::Zero;
    bool negative = false;
    u128 significand = 0; // for Finite: not zero
    int exponent = 0;     // of the significand's lowest bit
};

inline int HighestBit(u128 value)
{
    const auto high = std::uint64_t(value >> 64);
    return high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(std::uint64_t(value));
}

inline Unpacked Unpack(u128 bits)
{
    Unpacked u;
    u.negative = (bits & kSignBit) != 0;
    const int biased = int(bits >> kFractionBits) & 0x7fff;
    const u128 fraction = bits & kFractionMask;
    if (biased == 0x7fff) {
        u.kind = fraction ? Unpacked::Kind::NaN : Unpacked::Kind::Infinite;
    } else if (biased == 0) {
        u.kind = fraction ? Unpacked::Kind::Finite : Unpacked::Kind::Zero;
        u.significand = fraction;
        u.exponent = kMinExponent - kFractionBits;
    } else {
        u.kind = Unpacked::Kind::Finite;
        u.significand = fraction | (u128(1) << kFractionBits);
        u.exponent = biased - kBias - kFractionBits;
    }
    return u;
}

inline u128 SignedZero(bool negative) { return negative ? kSignBit : 0; }
inline u128 SignedInfinity(bool negative) { return SignedZero(negative) | (u128(0x7fff) << kFractionBits); }

// significand x 2^exponent, which must be exactly an extended value or zero.
inline u128 Pack(bool negative, u128 significand, int exponent)
{
    if (significand == 0)
        return SignedZero(negative);
    const int high = HighestBit(significand);
    const int leading = high + exponent;
    if (leading > kMaxExponent)
        return SignedInfinity(negative);
    if (leading >= kMinExponent) {
        const u128 fraction = (significand << (kFractionBits - high)) & kFractionMask;
        return SignedZero(negative) | (u128(leading + kBias) << kFractionBits) | fraction;
    }
    return SignedZero(negative) | (significand << (exponent - (kMinExponent - kFractionBits)));
}

// The value (significand + s) x 2^exponent rounded to the extended format,
// where s lies strictly between 0 and 1 when `inexact` and is 0 otherwise.
// An inexact value must carry at least kPrecision + 2 bits, so that s lies
// below the rounding bit.
inline u128 Round(bool negative, u128 significand, int exponent, bool inexact)
{
    if (significand == 0)
        return SignedZero(negative);
    // The leading bit to bit 125: the rounding position then lies at bit 62 or
    // above (more for a subnormal result), and the bits below it are all here.
    constexpr int kTop = 125;
    const int high = HighestBit(significand);
    if (high < kTop) {
        significand <<= kTop - high;
        exponent -= kTop - high;
    } else if (high > kTop) {
        const int shift = high - kTop;
        inexact = inexact || (significand & ((u128(1) << shift) - 1)) != 0;
        significand >>= shift;
        exponent += shift;
    }
    const int leading = kTop + exponent;
    const int lowestKept = leading - kPrecision + 1 > kLowestBit ? leading - kPrecision + 1 : kLowestBit;
    const int drop = lowestKept - exponent;
    if (drop >= 127) // below half the smallest subnormal
        return SignedZero(negative);
    u128 kept = significand >> drop;
    const u128 rest = significand & ((u128(1) << drop) - 1);
    const u128 half = u128(1) << (drop - 1);
    if (rest > half || (rest == half && (inexact || (kept & 1))))
        ++kept;
    return Pack(negative, kept, lowestKept);
}

// A finite value's significand as at most 64 bits: its lowest bit lies at
// kLowestBit or above once it is an extended value.
struct Extended {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

inline Extended AsExtended(const Unpacked& u)
{
    const int shift = kLowestBit - u.exponent > 0 ? kLowestBit - u.exponent : 0;
    u128 significand = u.significand >> shift;
    int exponent = u.exponent + shift;
    // Trailing zeros go, so that the significand fits 64 bits.
    const int high = HighestBit(significand);
    if (high >= kPrecision) {
        significand >>= high - kPrecision + 1;
        exponent += high - kPrecision + 1;
    }
    return {u.negative, std::uint64_t(significand), exponent};
}

// The operand as the x87 unit holds it: rounded to 64 bits.
inline Unpacked Loaded(u128 bits)
{
    Unpacked u = Unpack(bits);
    if (u.kind != Unpacked::Kind::Finite)
        return u;
    // The low 49 bits lie below the 64 of a normal value, and below the
    // lowest bit of an extended subnormal.
    const bool fits = (u.significand & ((u128(1) << (kFractionBits - kPrecision + 1)) - 1)) == 0;
    return fits ? u : Unpack(Round(u.negative, u.significand, u.exponent, false));
}

inline bool IsNaN(const Unpacked& u) { return u.kind == Unpacked::Kind::NaN; }
inline bool IsInfinite(const Unpacked& u) { return u.kind == Unpacked::Kind::Infinite; }
inline bool IsZero(const Unpacked& u) { return u.kind == Unpacked::Kind::Zero; }

// The loaded operand again as bits (a zero or infinity keeps its sign).
inline u128 Repacked(const Unpacked& u)
{
    switch (u.kind) {
    case Unpacked::Kind::Zero:
        return SignedZero(u.negative);
    case Unpacked::Kind::Infinite:
        return SignedInfinity(u.negative);
    case Unpacked::Kind::NaN:
        return kQuietNaN;
    case Unpacked::Kind::Finite:
        break;
    }
    const Extended e = AsExtended(u);
    return Pack(e.negative, e.significand, e.exponent);
}

// |a| + |b| or |a| - |b| of two finite extended values, a's lowest bit not
// below b's; the result carries a's sign (for a sum) or the sign of the
// difference.
inline u128 AddMagnitudes(Extended a, Extended b, bool subtract)
{
    const int apart = a.exponent - b.exponent;
    u128 big, small;
    int exponent;
    bool inexact = false;
    if (apart <= 63) {
        big = u128(a.significand) << apart; // exact: below 2^127
        small = b.significand;
        exponent = b.exponent;
    } else {
        // b lies wholly below a's rounding bit: a moved up to bit 126 or so,
        // b moved down by what remains, its lost bits only as inexactness.
        constexpr int kUp = 62;
        big = u128(a.significand) << kUp;
        exponent = a.exponent - kUp;
        const int down = apart - kUp;
        small = down >= 128 ? 0 : u128(b.significand) >> down;
        inexact = down >= 128 || (u128(b.significand) & ((u128(1) << down) - 1)) != 0;
    }
    if (!subtract)
        return Round(a.negative, big + small, exponent, inexact);
    if (big == small && !inexact)
        return 0; // an exact zero difference is +0
    if (big > small || (big == small && inexact)) {
        // (big - small - s): one less, and 1 - s left over as inexactness.
        const u128 difference = big - small - (inexact ? 1 : 0);
        return Round(a.negative, difference, exponent, inexact);
    }
    return Round(!a.negative, small - big, exponent, inexact);
}

inline u128 AddInGeneral(u128 x, u128 y)
{
    const Unpacked a = Loaded(x), b = Loaded(y);
    if (IsNaN(a) || IsNaN(b))
        return kQuietNaN;
    if (IsInfinite(a) || IsInfinite(b)) {
        if (IsInfinite(a) && IsInfinite(b) && a.negative != b.negative)
            return kQuietNaN;
        return IsInfinite(a) ? Repacked(a) : Repacked(b);
    }
    if (IsZero(a) && IsZero(b))
        return SignedZero(a.negative && b.negative);
    if (IsZero(a))
        return Repacked(b);
    if (IsZero(b))
        return Repacked(a);
    const Extended ea = AsExtended(a), eb = AsExtended(b);
    const bool subtract = ea.negative != eb.negative;
    return ea.exponent >= eb.exponent ? AddMagnitudes(ea, eb, subtract) : AddMagnitudes(eb, ea, subtract);
}



inline u128 MultiplyInGeneral(u128 x, u128 y)
{
    const Unpacked a = Loaded(x), b = Loaded(y);
    const bool negative = a.negative != b.negative;
    if (IsNaN(a) || IsNaN(b))
        return kQuietNaN;
    if (IsInfinite(a) || IsInfinite(b))
        return IsZero(a) || IsZero(b) ? kQuietNaN : SignedInfinity(negative);
    if (IsZero(a) || IsZero(b))
        return SignedZero(negative);
    const Extended ea = AsExtended(a), eb = AsExtended(b);
    return Round(negative, u128(ea.significand) * eb.significand, ea.exponent + eb.exponent, false);
}

// A significand with its leading bit moved to bit 63.
inline Extended Normalised(Extended e)
{
    const int shift = std::countl_zero(e.significand);
    return {e.negative, e.significand << shift, e.exponent - shift};
}

inline u128 DivideInGeneral(u128 x, u128 y)
{
    const Unpacked a = Loaded(x), b = Loaded(y);
    const bool negative = a.negative != b.negative;
    if (IsNaN(a) || IsNaN(b) || (IsInfinite(a) && IsInfinite(b)) || (IsZero(a) && IsZero(b)))
        return kQuietNaN;
    if (IsInfinite(a) || IsZero(b))
        return SignedInfinity(negative);
    if (IsInfinite(b) || IsZero(a))
        return SignedZero(negative);
    const Extended n = Normalised(AsExtended(a)), d = Normalised(AsExtended(b));
    // 64 bits over 64 give a quotient of 64 or 65 bits; two more from the
    // remainder, and what is left over only as inexactness.
    const u128 dividend = u128(n.significand) << 64;
    const u128 quotient = dividend / d.significand;
    const u128 remainder = (dividend % d.significand) << 2;
    const u128 more = remainder / d.significand;
    const bool inexact = remainder % d.significand != 0;
    return Round(negative, (quotient << 2) | more, n.exponent - d.exponent - 64 - 2, inexact);
}

// The whole square root of x, from x >= 2^126.
inline std::uint64_t WholeSquareRoot(u128 x)
{
    constexpr std::uint64_t kLargest = ~std::uint64_t(0);
    const double estimate = __builtin_sqrt(double(x));
    u128 root = estimate >= 18446744073709551615.0 ? kLargest : std::uint64_t(estimate);
    root = (root + x / root) / 2; // one Newton step from within 2^12: within one
    if (root > kLargest)
        root = kLargest;
    while (root * root > x)
        --root;
    while (root < kLargest && (root + 1) * (root + 1) <= x)
        ++root;
    return std::uint64_t(root);
}

inline u128 SquareRootInGeneral(u128 x)
{
    const Unpacked a = Loaded(x);
    if (IsNaN(a) || (a.negative && !IsZero(a)))
        return kQuietNaN;
    if (IsZero(a) || IsInfinite(a))
        return Repacked(a);
    const Extended e = Normalised(AsExtended(a));
    // x = m 2^(e - k) with m = significand 2^k from 2^126 on and e - k even.
    const int shift = ((e.exponent - 63) & 1) ? 64 : 63;
    const u128 m = u128(e.significand) << shift;
    const std::uint64_t root = WholeSquareRoot(m);
    // sqrt(m) = root + f with 0 <= f < 1, never exactly root + 1/2: f > 1/2
    // exactly when m - root^2 > root.
    const bool up = m - u128(root) * root > root;
    return Round(false, u128(root) + up, (e.exponent - shift) / 2, false);
}

// The usual case fast: normal operands of 64 bits and a normal result, with
// 128-bit values as two words (a 128-bit integer costs a call of the
// run-time library on WebAssembly for most operations). Anything else goes
// the general way above.

struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

inline Wide WideProduct(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// (u1 2^64 + u0) / v for u1 < v and v with its top bit set: the quotient, and
// the remainder into `remainder` (long division by 32-bit digits).
inline std::uint64_t WideQuotient(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t& remainder)
{
    constexpr std::uint64_t kBase = std::uint64_t(1) << 32;
    const std::uint64_t v1 = v >> 32, v0 = v & 0xffffffffu;
    const std::uint64_t u0High = u0 >> 32, u0Low = u0 & 0xffffffffu;
    std::uint64_t q1 = u1 / v1, rest = u1 - q1 * v1;
    while (q1 >= kBase || q1 * v0 > kBase * rest + u0High) {
        --q1;
        rest += v1;
        if (rest >= kBase)
            break;
    }
    const std::uint64_t middle = u1 * kBase + u0High - q1 * v;
    std::uint64_t q0 = middle / v1;
    rest = middle - q0 * v1;
    while (q0 >= kBase || q0 * v0 > kBase * rest + u0Low) {
        --q0;
        rest += v1;
        if (rest >= kBase)
            break;
    }
    remainder = middle * kBase + u0Low - q0 * v;
    return q1 * kBase + q0;
}

// A normal operand of 64 bits: significand with its top bit set, exponent of its lowest bit.
struct Normal64 {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

inline bool AsNormal64(u128 bits, Normal64& n)
{
    const auto hi = std::uint64_t(bits >> 64), lo = std::uint64_t(bits);
    const int biased = int(hi >> 48) & 0x7fff;
    if (biased == 0 || biased == 0x7fff || (lo & ((std::uint64_t(1) << 49) - 1)) != 0)
        return false;
    n.negative = (hi >> 63) != 0;
    n.significand = (std::uint64_t(1) << 63) | ((hi & 0xffffffffffffu) << 15) | (lo >> 49);
    n.exponent = biased - kBias - 63;
    return true;
}

// (v + s) 2^exponent rounded to a normal extended value, s as in Round, or
// false where the result would not be normal.
inline bool RoundedNormal(bool negative, Wide v, int exponent, bool inexact, u128& result)
{
    if (v.hi == 0 && v.lo == 0)
        return false;
    const int high = v.hi ? 127 - std::countl_zero(v.hi) : 63 - std::countl_zero(v.lo);
    const int shift = 127 - high;
    if (shift >= 64) {
        v = {v.lo << (shift - 64), 0};
    } else if (shift > 0) {
        v = {(v.hi << shift) | (v.lo >> (64 - shift)), v.lo << shift};
    }
    int lowest = exponent - shift + 64;
    std::uint64_t kept = v.hi;
    const bool roundBit = (v.lo >> 63) != 0;
    const bool beyond = (v.lo << 1) != 0 || inexact;
    if (roundBit && (beyond || (kept & 1))) {
        if (++kept == 0) {
            kept = std::uint64_t(1) << 63;
            ++lowest;
        }
    }
    const int leading = lowest + 63;
    if (leading < kMinExponent || leading > kMaxExponent)
        return false;
    const std::uint64_t hi = (std::uint64_t(negative) << 63) | (std::uint64_t(leading + kBias) << 48) |
                             ((kept >> 15) & 0xffffffffffffu);
    result = (u128(hi) << 64) | u128(kept << 49);
    return true;
}

inline u128 Add(u128 x, u128 y)
{
    Normal64 a, b;
    if (!AsNormal64(x, a) || !AsNormal64(y, b))
        return AddInGeneral(x, y);
    if (a.exponent < b.exponent)
        std::swap(a, b);
    const int apart = a.exponent - b.exponent;
    Wide big, small;
    int exponent = b.exponent;
    bool inexact = false;
    if (apart <= 63) {
        big = apart == 0 ? Wide{0, a.significand} : Wide{a.significand >> (64 - apart), a.significand << apart};
        small = {0, b.significand};
    } else {
        big = {a.significand >> 2, a.significand << 62};
        exponent = a.exponent - 62;
        const int down = apart - 62;
        small = {0, down >= 64 ? 0 : b.significand >> down};
        inexact = down >= 64 || (b.significand & ((std::uint64_t(1) << down) - 1)) != 0;
    }
    u128 result = 0;
    if (a.negative == b.negative) {
        const std::uint64_t lo = big.lo + small.lo;
        if (RoundedNormal(a.negative, {big.hi + (lo < big.lo), lo}, exponent, inexact, result))
            return result;
        return AddInGeneral(x, y);
    }
    // |a| > |b| here unless they are as far apart as 63 bits or less.
    const bool bigger = big.hi != 0 || big.lo > small.lo || (big.lo == small.lo && inexact);
    if (!bigger || (big.hi == 0 && big.lo == small.lo))
        return AddInGeneral(x, y);
    const std::uint64_t borrow = inexact ? 1 : 0;
    const std::uint64_t lo = big.lo - small.lo - borrow;
    const std::uint64_t hi = big.hi - (big.lo < small.lo || (big.lo - small.lo) < borrow);
    if (RoundedNormal(a.negative, {hi, lo}, exponent, inexact, result))
        return result;
    return AddInGeneral(x, y);
}

inline u128 Negated(u128 x) { return x ^ kSignBit; }

inline u128 Subtract(u128 x, u128 y) { return Add(x, Negated(y)); }

inline u128 Multiply(u128 x, u128 y)
{
    Normal64 a, b;
    u128 result = 0;
    if (AsNormal64(x, a) && AsNormal64(y, b) &&
        RoundedNormal(a.negative != b.negative, WideProduct(a.significand, b.significand), a.exponent + b.exponent,
                      false, result))
        return result;
    return MultiplyInGeneral(x, y);
}

inline u128 Divide(u128 x, u128 y)
{
    Normal64 a, b;
    if (!AsNormal64(x, a) || !AsNormal64(y, b))
        return DivideInGeneral(x, y);
    // a 2^64 / b is 2^64 + q (when a >= b) or q, with 64-bit q; then two more
    // bits from the remainder, and what is left over only as inexactness.
    const std::uint64_t top = a.significand >= b.significand ? 1 : 0;
    std::uint64_t remainder = 0;
    const std::uint64_t q = WideQuotient(a.significand - (top ? b.significand : 0), 0, b.significand, remainder);
    std::uint64_t left = 0;
    const std::uint64_t more = WideQuotient(remainder >> 62, remainder << 2, b.significand, left);
    u128 result = 0;
    if (RoundedNormal(a.negative != b.negative, {(top << 2) | (q >> 62), (q << 2) | more},
                      a.exponent - b.exponent - 64 - 2, left != 0, result))
        return result;
    return DivideInGeneral(x, y);
}

inline u128 SquareRoot(u128 x)
{
    Normal64 a;
    if (!AsNormal64(x, a) || a.negative)
        return SquareRootInGeneral(x);
    // x = m 2^(e - k), m = significand 2^k from 2^126 on, e - k even.
    const int shift = ((a.exponent - 63) & 1) ? 64 : 63;
    const Wide m = shift == 64 ? Wide{a.significand, 0} : Wide{a.significand >> 1, a.significand << 63};
    const double estimate = __builtin_sqrt(double(m.hi) * 0x1p64 + double(m.lo));
    std::uint64_t root = estimate >= 18446744073709551615.0 ? ~std::uint64_t(0) : std::uint64_t(estimate);
    // Just below a power of four the estimate may fall below m.hi (a double
    // holds 53 bits of m), where the root itself lies just above it.
    if (m.hi >= root) {
        if (m.hi == ~std::uint64_t(0))
            return SquareRootInGeneral(x);
        root = m.hi + 1;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = WideQuotient(m.hi, m.lo, root, remainder);
    root = (root >> 1) + (quotient >> 1) + (root & quotient & 1); // one Newton step: within one
    const auto square = [](std::uint64_t r) { return WideProduct(r, r); };
    const auto above = [&](Wide s) { return s.hi > m.hi || (s.hi == m.hi && s.lo > m.lo); };
    while (above(square(root)))
        --root;
    while (root != ~std::uint64_t(0) && !above(square(root + 1)))
        ++root;
    // sqrt(m) = root + f, f > 1/2 exactly when m - root^2 > root.
    const Wide s = square(root);
    const std::uint64_t restHi = m.hi - s.hi - (m.lo < s.lo), restLo = m.lo - s.lo;
    const bool up = restHi != 0 || restLo > root;
    u128 result = 0;
    if (up && root == ~std::uint64_t(0))
        return SquareRootInGeneral(x);
    if (RoundedNormal(false, {0, root + (up ? 1 : 0)}, (a.exponent - shift) / 2, false, result))
        return result;
    return SquareRootInGeneral(x);
}

} // namespace extended
