/*
 * Checks that one turn lowers u by 4 in each entry of the view extent, and leaves v and the
 * entries just outside alone. Turn works through a FrameCache and flushes it, so the tests can
 * read the result straight from the buffers.
 */
#include "rotate_tex_coords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

// One turn, brought into the buffers at once.
void Turn(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    FrameCache frames;
    RotateTexCoords(frames, buffers, viewWidth, viewHeight);
    frames.flush(buffers);
}

TEST(RotateTexCoords, EveryEntryOfTheViewExtentMovesFourColumnsAndNothingBeyondIt)
{
    auto buffers = std::make_unique<PixelBuffers>();
    const int width = 7, height = 5;
    auto startU = [](int column, int row) { return row == 2 ? -5000 : 10 * column + row - 20; };
    // Fills one column and one row past the extent, so that a turn reaching too far, to column 7
    // or row 5, shows as a changed u.
    for (int column = 0; column <= width; ++column)
        for (int row = 0; row <= height; ++row)
            buffers->TexCoords(column, row) = {startU(column, row), 100 + row};

    Turn(*buffers, width, height);

    for (int column = 0; column <= width; ++column)
        for (int row = 0; row <= height; ++row) {
            const bool inside = column < width && row < height;
            const TTexCoord texel = buffers->TexCoords(column, row);
            EXPECT_EQ(texel.u, startU(column, row) - (inside ? 4 : 0)) << column << ", " << row;
            EXPECT_EQ(texel.v, 100 + row) << column << ", " << row;
        }
}

TEST(RotateTexCoords, TheExtentIsCutToTheBuffers)
{
    auto buffers = std::make_unique<PixelBuffers>();
    Turn(*buffers, kMaxColumns + 50, kMaxRows + 50);
    EXPECT_EQ(buffers->TexCoords(kMaxColumns - 1, kMaxRows - 1).u, -4);
    EXPECT_EQ(buffers->TexCoords(0, 0).u, -4);
}

TEST(RotateTexCoords, TheLowestColumnWrapsAroundLikeA32BitRegister)
{
    auto buffers = std::make_unique<PixelBuffers>();
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // Four below lowest + 1 is three below the minimum, which wraps around to max - 2.
    buffers->TexCoords(0, 0).u = lowest + 1;
    Turn(*buffers, 1, 1);
    EXPECT_EQ(buffers->TexCoords(0, 0).u, std::numeric_limits<std::int32_t>::max() - 2);
}

} // namespace
