#include "bright_texels.h"

BrightTexels::BrightTexels(const Image24& lights)
    : width_(lights.width()), height_(lights.height()), wordsPerRow_(std::uint32_t((lights.width() + 31) / 32)),
      words_(std::size_t(wordsPerRow_) * std::size_t(lights.height()), 0u)
{
    for (int v = 0; v < height_; ++v) {
        const std::uint8_t* row = lights.row(v);
        std::uint32_t* rowWords = words_.data() + std::size_t(v) * wordsPerRow_;
        for (int u = 0; u < width_; ++u) {
            const std::uint32_t isBright = row[3 * u + 2] > kBrightLightsRed; // bytes blue, green, red
            rowWords[u / 32] |= isBright << (u % 32);
        }
    }
}
