#pragma once

#include <cstdint>

// The two rules of a texel column that the passes, the frames and the literal
// frame step share. Columns are handled as 32-bit patterns, so that sums wrap
// around as the program's register does.

// Every frame turns the globe by this many texel columns: u -= 4 for every
// entry of the view extent. From a day map kTurnColumns + 1 texels wide on,
// a column wrapped as below stays within 0 .. W - 2 for good.
inline constexpr std::uint32_t kTurnColumns = 4;

// What a texel column takes on when it is wrapped: `wrap` (the day map's width
// W less one) for a negative column, 0 for any other. With W = 2048, -1 wraps
// to 2046 and -4 to 2043; column W - 1 is never reached.
inline std::uint32_t ColumnWrap(std::uint32_t column, std::uint32_t wrap)
{
    return std::int32_t(column) < 0 ? wrap : 0u;
}

// The column wrapped: -1 gives W - 2, 5 stays 5.
inline std::int32_t WrappedColumn(std::int32_t column, std::int32_t wrap)
{
    return std::int32_t(std::uint32_t(column) + ColumnWrap(std::uint32_t(column), std::uint32_t(wrap)));
}
