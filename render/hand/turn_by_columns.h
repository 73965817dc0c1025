#pragma once

#include "globe.h"

#include <cstdint>

// A drag sideways turns the globe by whole texel columns. Only turns the
// program itself makes keep every frame one the program could compose, so a
// turn by k columns is made of t extra beats of the frame loop, each turning
// by kTurnColumns: 4 t = k (mod W - 1), W the day map's width.

// The beats t (0 <= t < W - 1) that turn by `columns` columns. With W = 2048
// the period 2047 is odd and every k is reachable: k = 1 takes t = 512
// (4 x 512 = 2048 = 1 mod 2047). With W = 9
// (period 8) only multiples of 4 are: k = 3 becomes the nearest, 4, t = 1.
std::uint32_t BeatsForColumns(std::int64_t columns, int wrapWidth);

// t beats the frame loop could have made, unseen: each counts a turn, then
// skips its frame (both O(1) while the columns follow the frame rule).
void TurnByBeats(Globe& globe, std::uint64_t beats);

// The columns a drag from pixel (fromColumn, row) to (toColumn, row) turns by
// so that the surface under the pointer follows it: the difference of the
// columns the texture pass gave both pixels when both show the globe,
// otherwise the view-plane distance, a full turn (2 pi) being W - 1 columns.
std::int64_t DragColumns(const Globe& globe, int fromColumn, int toColumn, int row);
