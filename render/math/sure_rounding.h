#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// The passes define their results through extended-precision arithmetic, then
// round them: to a single, or to an integer by truncation. Most of them can be
// computed faster in double precision, close enough to the extended value that
// the rounding comes out the same. These two functions take such a double
// and a bound on its distance from the extended value, and give the rounded
// result only when every value within that bound rounds alike; where they
// give nothing, the caller computes in extended precision.

// The single nearest to every value within relativeError x |approx| of approx.
// A double rounds to a single by its 29 trailing mantissa bits: below the
// halfway pattern 1 << 28 down, above it up. The bound is less than
// relativeError x 2^53 units of approx's last place (|approx| is less than
// 2^53 of them), so every value within it rounds alike when the trailing bits
// lie farther than that from halfway. (The halfway points across a power of
// two lie 2^27 units or more away.) Singles near the ends of their range are
// left to the caller.
inline std::optional<float> SureSingle(double approx, double relativeError)
{
    constexpr double kSmallest = 0x1p-125, kLargest = 0x1p127;
    const double magnitude = std::fabs(approx);
    if (!(magnitude >= kSmallest && magnitude < kLargest))
        return std::nullopt;
    constexpr std::uint64_t kTrailingBits = (std::uint64_t(1) << 29) - 1;
    constexpr double kHalfway = double(std::uint64_t(1) << 28);
    const auto trailing = static_cast<double>(__builtin_bit_cast(std::uint64_t, approx) & kTrailingBits);
    if (std::fabs(trailing - kHalfway) > relativeError * 0x1p53)
        return static_cast<float>(approx);
    return std::nullopt;
}

// The least integer not below x and the greatest not above it, for x within
// the 64-bit range: through truncation, which is quicker than std::ceil and
// std::floor without SSE4.1.
inline std::int64_t CeilToInteger(double x)
{
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated + (static_cast<double>(truncated) < x);
}
inline std::int64_t FloorToInteger(double x)
{
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated - (static_cast<double>(truncated) > x);
}

// Every value within `error` of approx truncated toward zero, as a 32-bit
// integer, when they all truncate alike: no integer other than 0 lies within
// that distance (truncation jumps at every integer but 0).
inline std::optional<std::int32_t> SureTruncation(double approx, double error)
{
    constexpr double kLimit = double(std::numeric_limits<std::int32_t>::max());
    if (!(std::fabs(approx) + error < kLimit))
        return std::nullopt;
    const std::int64_t lowest = CeilToInteger(approx - error);
    const std::int64_t highest = FloorToInteger(approx + error);
    if (lowest <= highest && !(lowest == 0 && highest == 0))
        return std::nullopt;
    return static_cast<std::int32_t>(approx);
}
