#pragma once

#include "vector3d.h"

#include <cstdint>

// The rules of a texel column that the passes, the frames and the literal
// frame step share. Columns are handled as 32-bit patterns, so that sums wrap
// around as the program's register does.

// Every frame turns the globe by this many texel columns: u -= 4 for every
// entry of the view extent.
inline constexpr std::uint32_t kTurnColumns = 4;

// The surface-point pass marks a pixel whose ray misses the globe with the
// all-zero point. The lighting pass knows a miss by that mark (a length of
// zero) and so lights a hit whose x is exactly 0.0; the texture pass and the
// frames know a miss by x = 0.0 alone, so that hit gets no texel and is
// never composed.
inline bool IsMissMark(const TPoint3D& surfacePoint)
{
    return surfacePoint.x == 0.0 && surfacePoint.y == 0.0 && surfacePoint.z == 0.0;
}
inline bool ShowsNoGlobe(const TPoint3D& surfacePoint) { return surfacePoint.x == 0.0; }

// The period of a texel column in a day map W texels wide: W - 1. A wrapped
// column lies within 0 .. W - 2; column W - 1 is never reached.
inline std::int32_t ColumnPeriod(int wrapWidth) { return wrapWidth - 1; }

// What a texel column takes on when it is wrapped: the period for a negative
// column, 0 for any other. With W = 2048, -1 wraps to 2046 and -4 to 2043.
inline std::uint32_t ColumnWrap(std::uint32_t column, std::uint32_t period)
{
    return std::int32_t(column) < 0 ? period : 0u;
}

// The column wrapped: -1 gives W - 2, 5 stays 5.
inline std::int32_t WrappedColumn(std::int32_t column, std::int32_t period)
{
    return std::int32_t(std::uint32_t(column) + ColumnWrap(std::uint32_t(column), std::uint32_t(period)));
}

// Whether a column that a frame left within 0 .. W - 2 (wrapped), turned
// `turns` times before the next frame, is brought back into that range by that
// frame's one wrap: 4 turns take at most 4 x 4 = 16 columns off, which a
// period of 16 (W = 17) undoes. While this holds from frame to frame, a
// column the frames compose is, at every frame, the one it was once, less 4
// per turn since, modulo W - 1: the frames need not write it. The frame loop
// turns once between two frames, which any W from 5 on follows.
inline bool ColumnsStayInRange(int wrapWidth, std::uint64_t turns)
{
    const std::int64_t period = ColumnPeriod(wrapWidth);
    return period >= std::int64_t(kTurnColumns) && turns <= std::uint64_t(period) / kTurnColumns;
}

// Whether a column a frame meets lies where its one wrap brings it into
// 0 .. W - 2: within -(W - 1) .. W - 2.
inline bool WrapsIntoTheMap(std::int32_t column, std::int32_t period) { return column >= -period && column < period; }
