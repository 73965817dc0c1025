/*
 * Builds one tiny picture per entry of kKinds, twice, and hands each to WritePng under a name that
 * tells its kind. The samples come from a fixed formula, so each run describes the same pictures.
 */
#include "png_fixture.h"

#include <cstdio>
#include <string>

// Writes a small PNG of every colour type and bit depth, plain and interlaced,
// into the folder given as the argument: the fuzzer's starting corpus.

namespace {

struct Kind {
    int colourType;
    int bitDepth;
    int channels;
};

const Kind kKinds[] = {{0, 1, 1}, {0, 2, 1}, {0, 4, 1}, {0, 8, 1}, {0, 16, 1}, {2, 8, 3},  {2, 16, 3}, {3, 1, 1},
                       {3, 2, 1}, {3, 4, 1}, {3, 8, 1}, {4, 8, 2}, {4, 16, 2}, {6, 8, 4}, {6, 16, 4}};

PngDescription Seed(const Kind& kind, bool interlaced)
{
    // Seven pixels of 1, 2 or 4 bits take 7, 14 or 28 bits, so such rows end inside a byte.
    PngDescription description{.width = 7, .height = 5, .colourType = kind.colourType, .bitDepth = kind.bitDepth, .interlaced = interlaced};
    const int levels = 1 << kind.bitDepth;
    // 97 is odd and levels a power of two, so the samples pass through all levels before
    // repeating, and palette indices stay below the palette's size.
    for (int i = 0; i < description.width * description.height * kind.channels; ++i)
        description.samples.push_back(std::uint16_t(i * 97 % levels));
    if (kind.colourType == 3) {
        for (int i = 0; i < levels; ++i)
            description.palette.push_back({std::uint8_t(i), std::uint8_t(3 * i), std::uint8_t(255 - i)});
        // Two entries, since a 1-bit palette has no more.
        description.paletteAlpha = {0, 128};
    }
    return description;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    for (const Kind& kind : kKinds)
        for (bool interlaced : {false, true}) {
            const std::string name = "seed_c" + std::to_string(kind.colourType) + "_d" + std::to_string(kind.bitDepth)
                + (interlaced ? "_adam7" : "") + ".png";
            WritePng(std::string(argv[1]) + "/" + name, Seed(kind, interlaced));
        }
    return 0;
}
