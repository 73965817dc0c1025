#include "globe_icon.h"

#include "globe_error.h"

#include <algorithm>
#include <cmath>

namespace {

// The samples of one icon pixel: a grid x grid lattice over its share of the
// disc's bounding square. A 512-pixel disc scaled to 16 pixels gives a grid of
// 32 (every frame pixel sampled once); scaled to 256 pixels, a grid of 8.
struct SampleGrid {
    double left = 0;
    double top = 0;
    double step = 0;
    int grid = 0;
};

SampleGrid sampleGrid(const GlobeCircle& globe, int side)
{
    const double span = 2 * globe.radius;
    const int grid = std::max(8, int(std::ceil(span / side)));
    return {globe.centreX - globe.radius, globe.centreY - globe.radius, span / (double(side) * grid), grid};
}

void checkInside(const Image24& frame, const GlobeCircle& globe, int side)
{
    if (side < 1)
        throw GlobeError("An icon needs a side of at least 1 pixel");
    if (globe.radius <= 0 || globe.centreX - globe.radius < 0 || globe.centreY - globe.radius < 0 ||
        globe.centreX + globe.radius > frame.width() || globe.centreY + globe.radius > frame.height())
        throw GlobeError("The globe's disc is not inside the frame");
}

// Writes red, green, blue, alpha of the icon pixel (column, row) to out.
void iconPixel(const Image24& frame, const GlobeCircle& globe, const SampleGrid& s, int column, int row,
               std::uint8_t* out)
{
    double sum[3] = {0, 0, 0};
    int inside = 0;
    for (int i = 0; i < s.grid; ++i)
        for (int j = 0; j < s.grid; ++j) {
            const double x = s.left + (double(column) * s.grid + j + 0.5) * s.step;
            const double y = s.top + (double(row) * s.grid + i + 0.5) * s.step;
            if (std::hypot(x - globe.centreX, y - globe.centreY) >= globe.radius)
                continue;
            const std::uint8_t* bgr = frame.row(int(y)) + 3 * int(x);
            for (int k = 0; k < 3; ++k)
                sum[k] += bgr[2 - k];
            ++inside;
        }
    for (int k = 0; k < 3; ++k)
        out[k] = inside ? std::uint8_t(std::lround(sum[k] / inside)) : 0;
    out[3] = std::uint8_t(std::lround(255.0 * inside / (s.grid * s.grid)));
}

} // namespace

RgbaSquare GlobeIcon(const Image24& frame, const GlobeCircle& globe, int side)
{
    checkInside(frame, globe, side);
    const SampleGrid samples = sampleGrid(globe, side);
    RgbaSquare icon{side, std::vector<std::uint8_t>(std::size_t(side) * std::size_t(side) * 4)};
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            iconPixel(frame, globe, samples, column, row, icon.rgba.data() + 4 * (std::size_t(row) * side + column));
    return icon;
}
