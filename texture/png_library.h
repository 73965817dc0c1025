#pragma once

#include "file_bytes.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

// The small PNG library the loader stands on: the size of a picture, and its
// pixels as 8-bit red, green, blue rows from top to bottom without padding.
// Every colour type, bit depth, transparency and interlacing is accepted;
// alpha is dropped and 16-bit samples keep their high byte. Files are treated
// as untrusted: the decoder gets size and chunk limits before it reads.

// Where a PNG is read from: a file named by its path, or bytes in memory.
struct PngFile {
    std::string fileName;
};
struct PngBytes {
    std::span<const std::uint8_t> bytes;
};
using PngSource = std::variant<PngFile, PngBytes>;

// What the header says about the picture.
struct PngInfo {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

// The widest and highest picture accepted, in pixels.
inline constexpr int kMaxPictureSide = 16384;

// Why a picture of this size is refused, or "" when it is accepted: each side
// from 1 to kMaxPictureSide and width x height x 3 within a signed 32-bit count
// (16384 x 16384 x 3 = 805,306,368 is; 30000 x 30000 x 3 = 2,700,000,000 is not).
std::string PictureSizeProblem(std::uint32_t width, std::uint32_t height);

// Both calls return "" when they worked, otherwise the reason in words
// ("file not found", "not a PNG file"); nothing is filled then.

// Reads the whole file into bytes, with the same checks as the two calls below
// make when they open it.
[[nodiscard]] std::string ReadPngFile(const std::string& fileName, FileBytes& bytes);

// Reads the header into info.
[[nodiscard]] std::string ReadPngInfo(const PngSource& source, PngInfo& info);

// Decodes the picture into rgb, which must hold exactly width x height x 3 bytes
// for the size ReadPngInfo gave in info; a file whose size has changed since is refused.
[[nodiscard]] std::string DecodePngRgb8(const PngSource& source, std::span<std::uint8_t> rgb, const PngInfo& info);
