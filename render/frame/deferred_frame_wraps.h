#pragma once

#include <cstdint>

// A frame wraps every negative texel column it composes (u += W - 1, W the
// width of ImageTextura) and stores it; the turn after it takes 4 off. Frames
// skipped because nobody could see them, and frames composed from the packed
// texels, store nothing: their turns are made (counted), but their wraps are
// deferred. This gives, in one step, the column that the next frame meets had
// every deferring frame wrapped:
//
//   `seen`      the column that frame meets with the deferring frames' turns
//               but without their wraps;
//   `wrap`      W - 1;
//   `frames`    the frames that deferred their wraps.
//
// Frame by frame the column goes z -> h(z) = (z < 0 ? z + wrap : z) - 4.
// Worked values with W = 16 (wrap 15), starting from a column of 2:
//   1 frame:          2 -> -2, seen -2: nothing to wrap, -2;
//   2 frames:         -2 -> 9, seen -6: 9;
//   5 frames:         9 -> 5 -> 1 -> -3, seen -18: -3.
// From W = 5 on a wrapped column stays within -4 .. W - 6, and there every
// frame takes it 4 further modulo W - 1: seen -18 is -3 modulo 15.
// A second frame before the turn meets the column the first one wrapped and
// leaves it as it is, so `frames` may count it or not: the column is the same.
std::int32_t ColumnAfterDeferredWraps(std::int32_t seen, std::int32_t wrap, std::uint32_t frames);
