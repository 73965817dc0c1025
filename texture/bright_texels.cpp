#include "bright_texels.h"

static_assert(32 % BrightTexels::kTileSide == 0 && BrightTexels::kTileSide < 32, "a word of bits covers whole tiles");

BrightTexels::BrightTexels(const Image24& lights)
    : width_(lights.width()), height_(lights.height()), wordsPerRow_(std::uint32_t((lights.width() + 31) / 32)),
      words_(std::size_t(wordsPerRow_) * std::size_t(lights.height()) + 1, 0u)
{
    for (int v = 0; v < height_; ++v) {
        const std::uint8_t* row = lights.row(v);
        std::uint32_t* rowWords = words_.data() + std::size_t(v) * wordsPerRow_;
        for (int u = 0; u < width_; ++u) {
            const std::uint32_t isBright = row[3 * u + 2] > kBrightLightsRed; // bytes blue, green, red
            rowWords[u / 32] |= isBright << (u % 32);
        }
    }
    sumTiles();
}

// Marks each tile that holds a bright texel at its lower right corner, from
// the bits, a word's tiles at a time, then turns the marks into the sums over
// all tiles above and left of each corner.
void BrightTexels::sumTiles()
{
    constexpr int kTilesPerWord = 32 / kTileSide;
    constexpr std::uint32_t kTileBits = (1u << kTileSide) - 1;
    sumsPerRow_ = std::size_t((width_ + kTileSide - 1) / kTileSide) + 1;
    tileSums_.assign(std::size_t((height_ + kTileSide - 1) / kTileSide + 1) * sumsPerRow_, 0u);
    for (int v = 0; v < height_; ++v)
        for (std::uint32_t w = 0; w < wordsPerRow_; ++w)
            for (int t = 0; t < kTilesPerWord; ++t)
                if ((words_[std::size_t(v) * wordsPerRow_ + w] >> (t * kTileSide) & kTileBits) != 0)
                    tileSums_[std::size_t(v / kTileSide + 1) * sumsPerRow_ + w * kTilesPerWord + t + 1] = 1;
    for (std::size_t corner = sumsPerRow_; corner < tileSums_.size(); ++corner)
        if (corner % sumsPerRow_ != 0)
            tileSums_[corner] += tileSums_[corner - sumsPerRow_] + tileSums_[corner - 1] - tileSums_[corner - sumsPerRow_ - 1];
}
