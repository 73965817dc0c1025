#include "rotate_tex_coords.h"

#include <algorithm>
#include <cstdint>

void RotateTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    const int columns = std::min(viewWidth, kMaxColumns);
    const int rows = std::min(viewHeight, kMaxRows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            // The column of a pixel without globe (-5000) falls by 4 in every
            // frame and is never wrapped; the subtraction is done on the
            // unsigned bits so that a run of half a billion frames wraps
            // around like the 32-bit register it models instead of overflowing.
            std::int32_t& u = buffers.TexCoords(column, row).u;
            u = std::int32_t(std::uint32_t(u) - 4u);
        }
}
