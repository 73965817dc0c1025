#pragma once

#include <algorithm>

// A rectangle of the view image's pixels: rows top..bottom and columns
// left..right, both ends included. Empty when either range is (the default).
struct ViewRect {
    int top = 0;
    int bottom = -1;
    int left = 0;
    int right = -1;

    bool empty() const { return bottom < top || right < left; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
    bool contains(int column, int row) const { return column >= left && column <= right && row >= top && row <= bottom; }
    bool operator==(const ViewRect&) const = default;
};

// Every pixel of a view image of that size; empty for a width or height of 0.
inline ViewRect WholeView(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    return {0, height - 1, 0, width - 1};
}

// The smallest rectangle that holds both.
inline ViewRect Bounding(ViewRect a, ViewRect b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom), std::min(a.left, b.left), std::max(a.right, b.right)};
}

// The pixels both hold.
inline ViewRect Overlap(ViewRect a, ViewRect b)
{
    const ViewRect both{std::max(a.top, b.top), std::min(a.bottom, b.bottom), std::max(a.left, b.left),
                        std::min(a.right, b.right)};
    return both.empty() ? ViewRect{} : both;
}
