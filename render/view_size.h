#pragma once

// The size, in pixels, a host wants the view image to have: its window's
// size in device pixels.
struct ViewSize {
    int width = 0;
    int height = 0;

    bool operator==(const ViewSize&) const = default;
};
