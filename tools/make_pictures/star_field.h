#pragma once

#include "pixel_image.h"

#include <cstdint>

// Black space with stars, the same picture for the same seed on every machine:
// `count` stars, most of them faint single pixels, a few bright ones with a soft
// glow on their eight neighbours, white with a slight blue, yellow or red tint.
Image24 MakeStarField(int width, int height, int count, std::uint32_t seed);
