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
inline std::optional<float> SureSingle(double approx, double relativeError)
{
    const float single = static_cast<float>(approx);
    if (!std::isfinite(single) || single == 0.0f)
        return std::nullopt;
    // The points halfway to the two neighbouring singles (their bit patterns
    // are one apart), exact in double. (The compiler's bit cast, as
    // WebAssembly's standard library has no std::bit_cast.)
    const std::uint32_t bits = __builtin_bit_cast(std::uint32_t, single);
    const double neighbour1 = __builtin_bit_cast(float, bits - 1), neighbour2 = __builtin_bit_cast(float, bits + 1);
    const double margin = std::fabs(approx) * relativeError;
    const double halfway1 = (single + neighbour1) * 0.5, halfway2 = (single + neighbour2) * 0.5;
    if (std::fabs(approx - halfway1) > margin && std::fabs(approx - halfway2) > margin)
        return single;
    return std::nullopt;
}

// Every value within `error` of approx truncated toward zero, as a 32-bit
// integer, when they all truncate alike: no integer other than 0 lies within
// that distance (truncation jumps at every integer but 0).
inline std::optional<std::int32_t> SureTruncation(double approx, double error)
{
    constexpr double kLimit = double(std::numeric_limits<std::int32_t>::max());
    if (!(std::fabs(approx) + error < kLimit))
        return std::nullopt;
    const double lowest = std::ceil(approx - error);
    const double highest = std::floor(approx + error);
    if (lowest <= highest && !(lowest == 0.0 && highest == 0.0))
        return std::nullopt;
    return static_cast<std::int32_t>(approx);
}
