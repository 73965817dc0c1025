#pragma once

#include "still_painter.h"

#include <cstdint>

// A painter that draws fast and tells its pictures apart: each pixel a colour
// from its place and the moment, so that a picture set for one screen or one
// renewal differs from every other.
inline Image24 FakeStill(int width, int height, UtcSeconds moment)
{
    Image24 picture(width, height);
    for (int r = 0; r < height; ++r) {
        std::uint8_t* pixel = picture.row(r);
        for (int c = 0; c < width; ++c, pixel += 3) {
            pixel[0] = std::uint8_t(c * 7 + moment);
            pixel[1] = std::uint8_t(r * 5 + width);
            pixel[2] = std::uint8_t((c ^ r) + height);
        }
    }
    return picture;
}

inline StillPainter FakePainter() { return FakeStill; }
