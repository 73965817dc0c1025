/*
 * Implements pictures of three or four bytes a pixel, blue first, over a PictureBlock. The
 * unfilled constructor checks the size, computes the stride and allocates; resizing goes through
 * it and swaps the result in. Rows are padded to a multiple of 4 bytes, so the loops take each
 * row's start afresh.
 */
#include "pixel_image.h"

#include "globe_error.h"
#include "size_text.h"

#include <cstring>
#include <string>
#include <utility>

namespace {
// With three bytes a pixel a width of 5 gives 16; with four the product is already a multiple of
// 4.
int PaddedStride(int width, int bytesPerPixel) { return (width * bytesPerPixel + 3) / 4 * 4; }
}

template <int kBytesPerPixel>
PixelImage<kBytesPerPixel>::PixelImage(int width, int height)
{
    resize(width, height);
}

template <int kBytesPerPixel>
PixelImage<kBytesPerPixel>::PixelImage(int width, int height, Unfilled)
{
    // Must come before the casts below, which would turn a negative side into a huge size.
    if (width < 0 || height < 0)
        throw GlobeError("Invalid picture size " + SizeText(width, height));
    const int stride = PaddedStride(width, kBytesPerPixel);
    bytes_ = PictureBlock(std::size_t(stride) * std::size_t(height));
    width_ = width;
    height_ = height;
    stride_ = stride;
}

// New bytes come zero-filled, which is black for three bytes a pixel; four
// need their padding byte.
template <int kBytesPerPixel>
void PixelImage<kBytesPerPixel>::resize(int width, int height)
{
    // The new picture is made aside, so if the size is refused or memory runs out this one keeps
    // its pixels and size.
    PixelImage resized(width, height, Unfilled{});
    if constexpr (kBytesPerPixel == 4)
        resized.fill(0, 0, 0);
    swap(resized);
}

template <int kBytesPerPixel>
void PixelImage<kBytesPerPixel>::fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    for (int r = 0; r < height_; ++r) {
        std::uint8_t* p = row(r);
        for (int c = 0; c < width_; ++c, p += kBytesPerPixel) {
            p[0] = blue;
            p[1] = green;
            p[2] = red;
            if constexpr (kBytesPerPixel == 4)
                p[3] = kPaddingByte;
        }
    }
}

template <int kBytesPerPixel>
void PixelImage<kBytesPerPixel>::swap(PixelImage& other) noexcept
{
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(stride_, other.stride_);
    bytes_.swap(other.bytes_);
}

template <int kBytesPerPixel>
bool PixelImage<kBytesPerPixel>::operator==(const PixelImage& other) const
{
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    // Leaves out the padding at a row's end, but with four bytes a pixel the padding byte of each
    // pixel is compared too.
    for (int r = 0; r < height_; ++r)
        if (std::memcmp(row(r), other.row(r), std::size_t(width_) * kBytesPerPixel) != 0)
            return false;
    return true;
}

// The member templates are defined only in this file, so other files can link only to the sizes
// instantiated here.
template class PixelImage<3>;
template class PixelImage<4>;

// One pass that writes each pixel whole, padding byte included.
Image32 WithPaddingByte(const Image24& picture)
{
    // Needs no fill first, since the loop writes all four bytes of every pixel and such rows have
    // no padding.
    Image32 wide(picture.width(), picture.height(), Image32::Unfilled{});
    for (int r = 0; r < picture.height(); ++r) {
        const std::uint8_t* in = picture.row(r);
        std::uint8_t* out = wide.row(r);
        for (int c = 0; c < picture.width(); ++c, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = Image32::kPaddingByte;
        }
    }
    return wide;
}
