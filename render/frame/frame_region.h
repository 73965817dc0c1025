#pragma once

#include <algorithm>

// The part of the view image that frames are drawn into: rows 130 to 720 and
// columns 50 to 650, both ends included (591 rows of 601 pixels). It does not
// follow the 2-D window: a globe part outside it keeps the background.
inline constexpr int kRegionTop = 130;
inline constexpr int kRegionBottom = 720;
inline constexpr int kRegionLeft = 50;
inline constexpr int kRegionRight = 650;

// The region cut to a view image, so that a smaller image is never written
// past. Rows top..bottom and columns left..right, both ends included.
struct RegionCut {
    int top = kRegionTop;
    int bottom = kRegionBottom;
    int left = kRegionLeft;
    int right = kRegionRight;

    bool empty() const { return bottom < top || right < left; }
    bool operator==(const RegionCut&) const = default;
};

inline RegionCut CutRegion(int viewWidth, int viewHeight)
{
    return {kRegionTop, std::min(kRegionBottom, viewHeight - 1), kRegionLeft, std::min(kRegionRight, viewWidth - 1)};
}
