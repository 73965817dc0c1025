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
//
// Beside the bits it counts the bright texels by tiles of kTileSide x
// kTileSide, as sums over every tile above and left of each corner, so that
// whether a box of texels, however wide, holds a bright one takes four reads
// (anyBrightNear). For the 2048 x 1024 map the sums take 33 KB; 0.8 % of its
// texels are bright, in 15 % of its tiles.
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
    // A word after the last row, always 0: where no bit is wanted, reading it
    // says "not bright" without a test.
    std::uint32_t zeroWord() const { return std::uint32_t(words_.size() - 1); }

    bool bright(int u, int v) const
    {
        return (words_[std::size_t(v) * wordsPerRow_ + std::size_t(u) / 32] >> (u % 32) & 1u) != 0;
    }

    static constexpr int kTileSide = 16;

    // Whether a tile that the box of columns firstColumn .. lastColumn and
    // rows firstRow .. lastRow touches holds a bright texel (bounds inclusive,
    // within the map). False means no texel of the box is bright; true may be
    // said of a box whose tiles hold bright texels only outside it.
    bool anyBrightNear(std::uint32_t firstColumn, std::uint32_t lastColumn, std::uint32_t firstRow,
                       std::uint32_t lastRow) const
    {
        const std::uint32_t left = firstColumn / kTileSide, right = lastColumn / kTileSide + 1;
        const std::uint32_t top = firstRow / kTileSide, bottom = lastRow / kTileSide + 1;
        // Counts wrap around alike, so the difference is exact.
        return tilesAbove(bottom, right) - tilesAbove(top, right) - tilesAbove(bottom, left) + tilesAbove(top, left) != 0;
    }

private:
    // Bright tiles in tile rows 0 .. tileRow - 1 and tile columns 0 .. tileColumn - 1.
    std::uint32_t tilesAbove(std::uint32_t tileRow, std::uint32_t tileColumn) const
    {
        return tileSums_[std::size_t(tileRow) * sumsPerRow_ + tileColumn];
    }
    void sumTiles();

    int width_ = 0;
    int height_ = 0;
    std::uint32_t wordsPerRow_ = 0;
    std::vector<std::uint32_t> words_{0u}; // the zero word alone, until a picture comes
    std::size_t sumsPerRow_ = 1;
    std::vector<std::uint32_t> tileSums_{0u};
};
