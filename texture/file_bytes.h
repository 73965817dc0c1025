#pragma once

#include "picture_block.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// The bytes of a file as read: the first `length` bytes of `block`, which may
// be longer.
struct FileBytes {
    PictureBlock block;
    std::size_t length = 0;

    std::span<const std::uint8_t> bytes() const noexcept { return {block.data(), length}; }

    friend bool operator==(const FileBytes& a, const FileBytes& b) noexcept
    {
        const std::span<const std::uint8_t> x = a.bytes(), y = b.bytes();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }
};
