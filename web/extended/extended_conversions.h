#pragma once

// Float and double to binary128 and back, as IEEE defines them (a widening
// is exact, a narrowing rounds once to nearest, ties to even), on the bit
// patterns with 64-bit words: the run-time library's own routines work on
// 128-bit integers, which cost a call for most steps on WebAssembly, and the
// program converts a few times for every pixel of its passes. Plain integer
// code, so the native tests run it beside the compiler's conversions.

#include "extended_ops.h"

#include <bit>
#include <cstdint>

namespace extended {

// A binary format's shape: fraction bits and exponent bias.
struct NarrowFormat {
    int fractionBits;
    int bias;
    int exponentBits;
};
inline constexpr NarrowFormat kDoubleFormat{52, 1023, 11};
inline constexpr NarrowFormat kFloatFormat{23, 127, 8};

inline u128 Joined(std::uint64_t hi, std::uint64_t lo) { return (u128(hi) << 64) | lo; }

// The narrow value's bits, widened exactly.
inline u128 Widened(std::uint64_t bits, NarrowFormat format)
{
    const int totalBits = 1 + format.exponentBits + format.fractionBits;
    const std::uint64_t sign = (bits >> (totalBits - 1)) << 63;
    const int maxBiased = (1 << format.exponentBits) - 1;
    const int biased = int(bits >> format.fractionBits) & maxBiased;
    std::uint64_t fraction = bits & ((std::uint64_t(1) << format.fractionBits) - 1);
    int exponent = biased - format.bias; // of the leading bit
    if (biased == maxBiased) {           // infinity or NaN, its payload kept at the top
        fraction <<= 60 - format.fractionBits + 4;
        return Joined(sign | (std::uint64_t(0x7fff) << 48) | (fraction >> 16), fraction << 48);
    }
    if (biased == 0) {
        if (fraction == 0)
            return Joined(sign, 0);
        const int leading = 63 - std::countl_zero(fraction); // a subnormal: normalised
        exponent = 1 - format.bias - (format.fractionBits - leading);
        fraction = (fraction << (format.fractionBits - leading)) & ((std::uint64_t(1) << format.fractionBits) - 1);
    }
    // The fraction at the top of binary128's 112 bits: 48 in the high word.
    const std::uint64_t top = fraction << (64 - format.fractionBits); // fraction bits from bit 63 down
    return Joined(sign | (std::uint64_t(exponent + kBias) << 48) | (top >> 16), top << 48);
}

// The binary128 value rounded to the narrow format, as its bits.
inline std::uint64_t Narrowed(u128 value, NarrowFormat format)
{
    const auto hi = std::uint64_t(value >> 64), lo = std::uint64_t(value);
    const int totalBits = 1 + format.exponentBits + format.fractionBits;
    const std::uint64_t sign = (hi >> 63) << (totalBits - 1);
    const std::uint64_t maxBiased = (std::uint64_t(1) << format.exponentBits) - 1;
    const std::uint64_t infinity = sign | (maxBiased << format.fractionBits);
    const int biased = int(hi >> 48) & 0x7fff;
    if (biased == 0x7fff) {
        if ((hi & 0xffffffffffffu) == 0 && lo == 0)
            return infinity;
        // A NaN keeps the top of its payload, and is quiet.
        const std::uint64_t payload = ((hi & 0xffffffffffffu) << 16) | (lo >> 48); // fraction bits from bit 63 down
        const std::uint64_t quiet = std::uint64_t(1) << (format.fractionBits - 1);
        return infinity | quiet | (payload >> (64 - format.fractionBits));
    }
    if (biased == 0)
        return sign; // a binary128 subnormal is far below every narrow one
    if (biased - kBias > format.bias)
        return infinity;
    // The significand's 64 leading bits (implicit bit at 63), the rest only as inexactness.
    const std::uint64_t significand = (std::uint64_t(1) << 63) | ((hi & 0xffffffffffffu) << 15) | (lo >> 49);
    const bool below = (lo & ((std::uint64_t(1) << 49) - 1)) != 0;
    const int exponent = biased - kBias;
    const int minExponent = 1 - format.bias;
    // Bits dropped from the 64: to the format's precision, and more below the normal range.
    int drop = 63 - format.fractionBits + (exponent < minExponent ? minExponent - exponent : 0);
    if (drop > 64)
        return sign;
    std::uint64_t kept = drop == 64 ? 0 : significand >> drop;
    const std::uint64_t rest = drop == 64 ? significand : significand & ((std::uint64_t(1) << drop) - 1);
    const std::uint64_t half = std::uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (below || (kept & 1))))
        ++kept; // may carry into the exponent, or from subnormal to normal: the bits say so
    if (exponent < minExponent)
        return sign | kept; // a subnormal (or the smallest normal, carried)
    const std::uint64_t bits = (std::uint64_t(exponent + format.bias) << format.fractionBits) +
                               (kept - (std::uint64_t(1) << format.fractionBits));
    return bits >= (maxBiased << format.fractionBits) ? infinity : sign | bits;
}

} // namespace extended
