#pragma once

#include "pixel_image.h"

#include <array>
#include <cstdint>

// The pixel in column c and row r of a 24-bit picture as red, green, blue.
inline std::array<int, 3> RgbAt(const Image24& image, int c, int r)
{
    const std::uint8_t* p = image.row(r) + 3 * c;
    return {p[2], p[1], p[0]};
}

// Sets the pixel in column c and row r (stored as blue, green, red).
inline void SetRgb(Image24& image, int c, int r, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::uint8_t* p = image.row(r) + 3 * c;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
}
