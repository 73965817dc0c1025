#pragma once

#include "pixel_image.h"

#include <cstdint>
#include <vector>

// Where the globe lies in a frame: its centre and radius, in pixels, measured
// from the frame's top-left corner (pixel (c, r) covers [c, c+1) x [r, r+1)).
struct GlobeCircle {
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
};

// A square picture with straight (not premultiplied) alpha: 8-bit red, green,
// blue, alpha for every pixel, rows from the top, no padding.
struct RgbaSquare {
    int side = 0;
    std::vector<std::uint8_t> rgba;
};

// The globe's disc of the frame scaled to side x side pixels: every pixel
// averages samples on a grid of at least one sample per frame pixel; alpha is
// the share of samples inside the disc, the colour the mean of those inside.
// Throws GlobeError when the disc is not wholly inside the frame or side < 1.
RgbaSquare GlobeIcon(const Image24& frame, const GlobeCircle& globe, int side);

