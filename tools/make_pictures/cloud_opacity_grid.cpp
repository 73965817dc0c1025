#include "cloud_opacity_grid.h"

#include "globe_error.h"
#include "size_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// The point of the unit sphere at (column, row) of a width x height map that
// starts at longitude 0 and at the north pole, texel centres lying at whole
// numbers + 0.5: on a 1024 x 512 map, (0.5, 256) is close to (1, 0, 0) and
// (256, 256) is (0, 1, 0).
Point3 mapPoint(double column, double row, int width, int height)
{
    const double longitude = 2 * std::numbers::pi * column / width;
    const double latitude = std::numbers::pi * (0.5 - row / height);
    return {std::cos(longitude) * std::cos(latitude), std::sin(longitude) * std::cos(latitude), std::sin(latitude)};
}

} // namespace

CloudOpacityGrid::CloudOpacityGrid(const CloudField& clouds, int width, int height)
    : width_(width / 2), height_(height / 2)
{
    if (width % 2 != 0 || height % 2 != 0 || width < 4 || height < 4)
        throw GlobeError("Cannot lay clouds over a map of " + SizeText(width, height));
    values_.resize(std::size_t(width_) * std::size_t(height_));
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c)
            values_[std::size_t(r) * std::size_t(width_) + std::size_t(c)] =
                clouds.opacity(mapPoint(c + 0.5, r + 0.5, width_, height_));
}

// Columns wrap round the globe.
double CloudOpacityGrid::value(int column, int row) const
{
    return values_[std::size_t(row) * std::size_t(width_) + std::size_t((column + width_) % width_)];
}

// Full-map texel c has its centre at half-size column (c + 0.5) / 2 - 0.5:
// texel 0 at -0.25, a quarter of the way from the last half-size column
// (across longitude 0) to the first; texel 1 at 0.25. Rows stop at the poles.
double CloudOpacityGrid::at(int column, int row) const
{
    const double x = (column + 0.5) / 2 - 0.5;
    const double y = std::clamp((row + 0.5) / 2 - 0.5, 0.0, height_ - 1.0);
    const int c0 = int(std::floor(x)), r0 = std::min(int(y), height_ - 2);
    const double fx = x - c0, fy = y - r0;
    const double top = value(c0, r0) * (1 - fx) + value(c0 + 1, r0) * fx;
    const double bottom = value(c0, r0 + 1) * (1 - fx) + value(c0 + 1, r0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}
