/*
 * Swaps the halves of every row into a new picture.
 */
#include "map_orientation.h"

#include <cstring>

Image24 StartAtGreenwich(const Image24& map)
{
    const int width = map.width();
    const int half = width / 2;
    Image24 turned(width, map.height());
    // An odd width gives the spare column to this part: of 5 columns, 2 to 4 come first, then 0
    // and 1.
    const std::size_t eastBytes = std::size_t(width - half) * 3;
    const std::size_t westBytes = std::size_t(half) * 3;
    for (int r = 0; r < map.height(); ++r) {
        std::memcpy(turned.row(r), map.row(r) + westBytes, eastBytes);
        std::memcpy(turned.row(r) + eastBytes, map.row(r), westBytes);
    }
    return turned;
}
