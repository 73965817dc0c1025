#pragma once

// The sizes of view image the program takes: the per-pixel buffers follow the
// view image, from a background of 16 x 16 pixels up to 7680 x 4320 (8K),
// where they alone take 40 bytes a pixel, 1.3 GB.
inline constexpr int kMinViewWidth = 16;
inline constexpr int kMinViewHeight = 16;
inline constexpr int kMaxViewWidth = 7680;
inline constexpr int kMaxViewHeight = 4320;

inline bool ViewSizeTaken(int width, int height)
{
    return width >= kMinViewWidth && width <= kMaxViewWidth && height >= kMinViewHeight && height <= kMaxViewHeight;
}
