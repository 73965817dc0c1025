#pragma once

#include "pixel_image.h"

#include <cstdint>
#include <vector>

// A lights texel can show only with red above this: 31 can, 30 cannot.
inline constexpr std::uint8_t kBrightLightsRed = 30;

// One bit a texel of the night-lights map: set where its red lies above
// kBrightLightsRed, so that the texel can show at all. A night-light frame
// reads these bits (a quarter of a megabyte for a 2048 x 1024 map, where the
// map itself has six) for its dark pixels and reads the lights texel only
// where the bit is set: in most of the dark there are no city lights.
class BrightTexels {
public:
    BrightTexels() = default;
    explicit BrightTexels(const Image24& lights);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row v's bits start at words() + v * wordsPerRow(); texel u is bit u % 32
    // of the row's word u / 32.
    std::uint32_t wordsPerRow() const { return wordsPerRow_; }
    const std::uint32_t* words() const { return words_.data(); }

    bool bright(int u, int v) const
    {
        return (words_[std::size_t(v) * wordsPerRow_ + std::size_t(u) / 32] >> (u % 32) & 1u) != 0;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::uint32_t wordsPerRow_ = 0;
    std::vector<std::uint32_t> words_;
};
