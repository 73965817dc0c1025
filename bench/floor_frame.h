#pragma once

#include "compose_frame.h"
#include "globe.h"

#include <cstdint>

// The floor of a frame: the least any frame of the turning globe must do, the
// yardstick the program's frame is measured against. It reads the day texel
// of every globe pixel once, at the column the turns have brought under it,
// as the program's frame with the sun off reads it, and nothing else: no
// light factor, no night light, no draw. globe-bench times the reads alone
// (ReadFloorTexels); the floor program globe-floor shows them
// (ComposeFloorFrame), with the same windows, pacing and painting as the
// program.

// Composes the floor frame into the view image: every globe pixel of the
// frame region gets its day texel, unshaded. The switches of the boxes play
// no part; with the sun off it is the program's frame, pixel for pixel.
void ComposeFloorFrame(Globe& globe);

// The floor frame's reads alone: every texel ComposeFloorFrame would show,
// folded into one word so that no read can be left out; the view image is
// left as it is.
std::uint32_t ReadFloorTexels(Globe& globe);
