#pragma once

#include "cloud_field.h"

#include <vector>

// The clouds' opacity over a map of a given size, worked out at the texel
// centres of a map half as wide and half as high (a quarter of the work: the
// finest cloud detail is a few texels across anyway) and read back bilinearly
// at the texels of the full map.
class CloudOpacityGrid {
public:
    // width and height: the full map's size, both even and at least 4.
    CloudOpacityGrid(const CloudField& clouds, int width, int height);

    // The opacity at the centre of texel (column, row) of the full map.
    double at(int column, int row) const;

private:
    double value(int column, int row) const;

    int width_;
    int height_;
    std::vector<double> values_;
};
