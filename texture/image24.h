#pragma once

#include <cstdint>
#include <vector>

// A 24-bit picture: every pixel is three bytes in the order blue, green, red,
// row 0 is the top row. Rows are padded to a multiple of four bytes so that a
// toolkit can draw the bytes in place, without a copy.
class Image24 {
public:
    Image24() = default;
    Image24(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    int bytesPerLine() const noexcept { return stride_; }

    // New size; every byte becomes 0. Throws GlobeError for a negative size.
    void resize(int width, int height);

    std::uint8_t* row(int r) noexcept { return bytes_.data() + std::size_t(r) * std::size_t(stride_); }
    const std::uint8_t* row(int r) const noexcept { return bytes_.data() + std::size_t(r) * std::size_t(stride_); }
    const std::uint8_t* bits() const noexcept { return bytes_.data(); }

    // Every pixel becomes (red, green, blue), stored as blue, green, red.
    void fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void swap(Image24& other) noexcept;
    bool operator==(const Image24& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};
