#pragma once

#include "pixel_image.h"

#include <cstdint>

// Black space with stars, the same picture for the same seed on every machine:
// `count` stars, most of them faint single pixels, a few bright ones with a soft
// glow on their eight neighbours, white with a slight blue, yellow or red tint.
Image24 MakeStarField(int width, int height, int count, std::uint32_t seed);

// The sky behind the globe at any size: the build's background picture is
// this sky at 1024 x 768 (1000 stars), and every other size has as many
// stars per pixel, so a view that grows shows the same kind of sky, not a
// stretched one.
Image24 DrawStarrySky(int width, int height);
