/*
 * Checks the pixels LoadPngFromMemory produces, with no file on disk. One test walks a table of
 * tiny pictures with hand-written expected colours; the other encodes a generated 9 x 9 picture
 * twice, interlaced and plain, and expects equal results. Both get their input from EncodePng, so
 * a mistake in the fixture can show up here as well.
 */
#include "load_png.h"
#include "picture_bytes.h"
#include "png_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every kind of PNG becomes 8-bit red, green, blue: grey is repeated in all
// three, fewer than 8 bits are scaled to 0..255, 16 bits keep their high byte,
// palette indices become their colours, and alpha (or tRNS) is dropped rather
// than blended with anything.

namespace {

using Rgb = std::array<int, 3>;

// One table row: the name labels failures, and expected needs width x height entries because
// ExpectPixels indexes it unchecked.
struct FormatCase {
    const char* name;
    PngDescription description;
    std::vector<Rgb> expected; // row by row
};

Image24 Decode(const PngDescription& description)
{
    Image24 image;
    LoadPngFromMemory(EncodePng(description), "test.png", image);
    return image;
}

// The size is asserted first: ASSERT_EQ returns from this function on a mismatch, so no pixel is
// read from a picture of the wrong size.
void ExpectPixels(const Image24& image, const PngDescription& description, const std::vector<Rgb>& expected)
{
    ASSERT_EQ(image.width(), description.width);
    ASSERT_EQ(image.height(), description.height);
    for (int r = 0; r < description.height; ++r)
        for (int c = 0; c < description.width; ++c)
            EXPECT_EQ(RgbAt(image, c, r), expected[std::size_t(r * description.width + c)]) << c << ", " << r;
}

// Must stay above kFormats, which copies it: globals in one file are initialised in order of
// definition, so the other way round the copies would be taken too early.
const std::vector<std::array<std::uint8_t, 3>> kPalette = {{200, 100, 50}, {1, 2, 3}, {0, 255, 7}, {90, 80, 70}};

// Small depths scale by 255 / (2^bits - 1): 2-bit 1 gives 85, as does 4-bit 5. Low bytes of 16-bit
// samples tell cutting from rounding: 0x32FF must give 50, where the nearest 8-bit value would be
// 51. Alpha 0 sits beside non-black colours, so blending would show too.
const std::vector<FormatCase> kFormats = {
    {"grey 1-bit", {.width = 3, .height = 2, .colourType = 0, .bitDepth = 1, .samples = {0, 1, 0, 1, 1, 0}},
     {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}}},
    {"grey 2-bit", {.width = 2, .height = 2, .colourType = 0, .bitDepth = 2, .samples = {0, 1, 2, 3}},
     {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}},
    {"grey 4-bit", {.width = 3, .height = 1, .colourType = 0, .bitDepth = 4, .samples = {0, 5, 15}},
     {{0, 0, 0}, {85, 85, 85}, {255, 255, 255}}},
    {"grey 8-bit", {.width = 2, .height = 1, .colourType = 0, .bitDepth = 8, .samples = {7, 200}},
     {{7, 7, 7}, {200, 200, 200}}},
    {"grey 16-bit", {.width = 3, .height = 1, .colourType = 0, .bitDepth = 16, .samples = {0xC8FF, 0x0100, 0xFFFF}},
     {{200, 200, 200}, {1, 1, 1}, {255, 255, 255}}},
    {"grey + alpha 8-bit", {.width = 2, .height = 1, .colourType = 4, .bitDepth = 8, .samples = {50, 0, 60, 255}},
     {{50, 50, 50}, {60, 60, 60}}},
    {"grey + alpha 16-bit", {.width = 1, .height = 2, .colourType = 4, .bitDepth = 16, .samples = {0x32FF, 0, 0x6400, 0xFFFF}},
     {{50, 50, 50}, {100, 100, 100}}},
    {"RGB 16-bit", {.width = 1, .height = 1, .colourType = 2, .bitDepth = 16, .samples = {0xC8FF, 0x6400, 0x32AB}},
     {{200, 100, 50}}},
    {"RGBA 8-bit", {.width = 2, .height = 1, .colourType = 6, .bitDepth = 8, .samples = {200, 100, 50, 0, 1, 2, 3, 128}},
     {{200, 100, 50}, {1, 2, 3}}},
    {"RGBA 16-bit", {.width = 1, .height = 1, .colourType = 6, .bitDepth = 16, .samples = {0xC8FF, 0x6400, 0x32AB, 0}},
     {{200, 100, 50}}},
    {"palette 1-bit", {.width = 3, .height = 1, .colourType = 3, .bitDepth = 1, .samples = {1, 0, 1}, .palette = {{200, 100, 50}, {1, 2, 3}}},
     {{1, 2, 3}, {200, 100, 50}, {1, 2, 3}}},
    {"palette 2-bit with tRNS",
     {.width = 2, .height = 2, .colourType = 3, .bitDepth = 2, .samples = {3, 2, 1, 0}, .palette = kPalette, .paletteAlpha = {0, 128}},
     {{90, 80, 70}, {0, 255, 7}, {1, 2, 3}, {200, 100, 50}}},
    {"palette 4-bit", {.width = 2, .height = 1, .colourType = 3, .bitDepth = 4, .samples = {2, 3}, .palette = kPalette},
     {{0, 255, 7}, {90, 80, 70}}},
    {"palette 8-bit with tRNS",
     {.width = 2, .height = 1, .colourType = 3, .bitDepth = 8, .samples = {0, 3}, .palette = kPalette, .paletteAlpha = {0}},
     {{200, 100, 50}, {90, 80, 70}}},
};

// A 9 x 9 picture: large enough that each of the seven Adam7 passes holds pixels.
PngDescription NineByNine(int colourType, int bitDepth, bool interlaced)
{
    PngDescription description{.width = 9, .height = 9, .colourType = colourType, .bitDepth = bitDepth, .interlaced = interlaced};
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : 1;
    const int top = (1 << bitDepth) - 1;
    // 37 is odd, so the sequence meets all 2^bitDepth values before it repeats: 2-bit samples go
    // 0, 1, 2, 3, and 8-bit ones 0, 37, 74 up to 222, then 259 - 256 = 3.
    for (int i = 0; i < 81 * channels; ++i)
        description.samples.push_back(std::uint16_t(i * 37 % (top + 1)));
    if (colourType == 3) {
        // One colour for each possible index, so no sample points past the palette.
        for (int i = 0; i <= top; ++i)
            description.palette.push_back({std::uint8_t(i * 60), std::uint8_t(255 - i), std::uint8_t(i)});
        description.paletteAlpha = {0, 255};
    }
    return description;
}

} // namespace

TEST(PngFormats, EveryColourTypeAndBitDepthGivesEightBitRgb)
{
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(format.name);
        ExpectPixels(Decode(format.description), format.description, format.expected);
    }
}

TEST(PngFormats, AnAdam7InterlacedPictureEqualsItsPlainTwin)
{
    const std::pair<int, int> kinds[] = {{2, 8}, {4, 16}, {3, 2}, {0, 1}};
    for (auto [colourType, bitDepth] : kinds) {
        SCOPED_TRACE("colour type " + std::to_string(colourType) + ", " + std::to_string(bitDepth) + "-bit");
        const std::vector<std::uint8_t> interlaced = EncodePng(NineByNine(colourType, bitDepth, true));
        const std::vector<std::uint8_t> plain = EncodePng(NineByNine(colourType, bitDepth, false));
        // Offset 28 is 8 bytes of signature, 8 of chunk length and type, then 12 into the IHDR
        // data. Without this check two plain files would match and prove nothing.
        ASSERT_EQ(interlaced.at(28), 1); // the IHDR interlace method: Adam7
        Image24 fromInterlaced;
        Image24 fromPlain;
        LoadPngFromMemory(interlaced, "interlaced.png", fromInterlaced);
        LoadPngFromMemory(plain, "plain.png", fromPlain);
        // Guards against two pictures left unfilled, which would also be equal.
        EXPECT_EQ(fromInterlaced.width(), 9);
        EXPECT_EQ(fromInterlaced, fromPlain);
    }
}
