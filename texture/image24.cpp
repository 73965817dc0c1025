/*
 * Stores a picture as blue, green, red bytes in one zero-filled block, each row padded to a
 * multiple of 4 bytes. Resizing sets the stride that the row-by-row loops of filling and comparing
 * depend on.
 */
#include "image24.h"

#include "globe_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// A width of 5 has 15 bytes of pixels and a stride of 16.
int PaddedStride(int width) { return (width * 3 + 3) / 4 * 4; }
}

Image24::Image24(int width, int height) { resize(width, height); }

void Image24::resize(int width, int height)
{
    if (width < 0 || height < 0)
        throw GlobeError("Invalid picture size " + std::to_string(width) + " x " + std::to_string(height));
    width_ = width;
    height_ = height;
    stride_ = PaddedStride(width);
    bytes_.assign(std::size_t(stride_) * std::size_t(height), 0);
}

void Image24::fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    for (int r = 0; r < height_; ++r) {
        std::uint8_t* p = row(r);
        for (int c = 0; c < width_; ++c, p += 3) {
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
}

void Image24::swap(Image24& other) noexcept
{
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(stride_, other.stride_);
    bytes_.swap(other.bytes_);
}

bool Image24::operator==(const Image24& other) const
{
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    // Compares only the pixels of each row, so differing padding bytes do not make two pictures
    // unequal.
    for (int r = 0; r < height_; ++r)
        if (std::memcmp(row(r), other.row(r), std::size_t(width_) * 3) != 0)
            return false;
    return true;
}
