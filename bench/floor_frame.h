#pragma once

#include "globe.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The floor of a frame: the least any frame of the turning globe must do, the
// yardstick the program's frame is measured against. It reads the day texel
// of every globe pixel once, at the column the turns have brought under it,
// as the program's frame with the sun off reads it, and nothing else: no
// light factor, no night light, no draw. globe-bench times the reads alone,
// on the byte offsets of one frame made beforehand (TexelGatherFloor); the
// floor program globe-floor shows them, frame after frame
// (ComposeFloorFrame), with the same windows, pacing and painting as the
// program.

// The floor's reads: the four bytes at each byte offset into the picture,
// handed on as take(i, texel), in a loop that does nothing else, so that the
// processor keeps many of them in flight.
template <typename Take>
[[gnu::always_inline]] inline void GatherTexels(const std::uint8_t* picture, const std::uint32_t* offsets,
                                                std::size_t count, Take&& take)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t texel;
        std::memcpy(&texel, picture + offsets[i], sizeof texel);
        take(i, texel);
    }
}

// Composes the floor frame into the view image: every globe pixel of the
// view gets its day texel, unshaded. The switches of the boxes play
// no part; with the sun off it is the program's frame, pixel for pixel.
void ComposeFloorFrame(Globe& globe);
