#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Small PNG files written for a test, in any colour type, bit depth and
// interlacing, with the encoder of the PNG library the program decodes with.
struct PngDescription {
    int width = 1;
    int height = 1;
    int colourType = 2; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    // Row by row, pixel by pixel, channel by channel; each value below 2^bitDepth.
    std::vector<std::uint16_t> samples{};
    // For colour type 3; paletteAlpha, when not empty, becomes its tRNS chunk.
    std::vector<std::array<std::uint8_t, 3>> palette{};
    std::vector<std::uint8_t> paletteAlpha{};
};

// The PNG file's bytes.
std::vector<std::uint8_t> EncodePng(const PngDescription& description);

// Writes bytes as they stand, for files that are not PNGs or are broken ones.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

void WritePng(const std::string& path, const PngDescription& description);

// An 8-bit RGB PNG of width x height whose only pixels are (red, green, blue) repeated.
PngDescription PlainRgb(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// A PNG signature and a valid IHDR chunk for an 8-bit RGB picture of the given
// size, followed by an empty IDAT and IEND: a header that promises a picture
// the file never delivers.
std::vector<std::uint8_t> HeaderOnlyPng(std::uint32_t width, std::uint32_t height);
