#pragma once

#include "picture_block.h"

#include <cstdint>

// A picture whose pixels are kBytesPerPixel bytes each: blue, green, red, and
// for four bytes a last byte that is always 0xff. Row 0 is the top row. Rows
// are padded to a multiple of four bytes so that a toolkit can draw the bytes
// in place, without a copy: the four-byte picture is exactly what Qt calls
// Format_RGB32 (0xffRRGGBB in a little-endian word).
template <int kBytesPerPixel>
class PixelImage {
    static_assert(kBytesPerPixel == 3 || kBytesPerPixel == 4);

public:
    static constexpr int kPixelBytes = kBytesPerPixel;
    // The last byte of every four-byte pixel.
    static constexpr std::uint8_t kPaddingByte = 0xff;

    PixelImage() = default;
    PixelImage(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    int bytesPerLine() const noexcept { return stride_; }

    // New size; every pixel becomes black (the padding byte 0xff). Throws
    // GlobeError for a negative size.
    void resize(int width, int height);

    std::uint8_t* row(int r) noexcept { return bytes_.data() + std::size_t(r) * std::size_t(stride_); }
    const std::uint8_t* row(int r) const noexcept { return bytes_.data() + std::size_t(r) * std::size_t(stride_); }
    const std::uint8_t* bits() const noexcept { return bytes_.data(); }

    // Every pixel becomes (red, green, blue), stored as blue, green, red.
    void fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void swap(PixelImage& other) noexcept;
    bool operator==(const PixelImage& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    PictureBlock bytes_;

    // The size and zero-filled bytes alone, for a caller that writes every
    // byte of every pixel itself (for four bytes, the padding byte too).
    struct Unfilled {};
    PixelImage(int width, int height, Unfilled);
    friend PixelImage<4> WithPaddingByte(const PixelImage<3>& picture);
};

// The pictures as they are read from files, and the maps.
using Image24 = PixelImage<3>;
// The view image: one word a pixel, as the screen takes it.
using Image32 = PixelImage<4>;

extern template class PixelImage<3>;
extern template class PixelImage<4>;

// The same pixels in a four-byte picture of the same size.
Image32 WithPaddingByte(const Image24& picture);
