#pragma once

#include "pixel_image.h"

#include <cstdint>

// A checksum of a picture as the program holds it: FNV-1a over its width, its
// height and its pixels row by row (blue, green, red), padding left out. The
// page and the native test tool (tests/web/picture_bytes.cpp) hash alike, so
// a picture the browser decoded can be compared with the program's decoding.
inline std::uint64_t PictureChecksum(const Image24& picture)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto add = [&](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ull; };
    for (int size : {picture.width(), picture.height()})
        for (int shift = 0; shift < 32; shift += 8)
            add(std::uint8_t(unsigned(size) >> shift));
    for (int row = 0; row < picture.height(); ++row) {
        const std::uint8_t* bytes = picture.row(row);
        for (int i = 0; i < 3 * picture.width(); ++i)
            add(bytes[i]);
    }
    return hash;
}
