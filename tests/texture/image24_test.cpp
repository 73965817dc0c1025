/*
 * Checks the byte layout of a 24-bit picture: the order of colours in a pixel and the length of a
 * row.
 */
#include "image24.h"

#include <gtest/gtest.h>

TEST(Image24, FillStoresBlueGreenRedInEveryPixel)
{
    Image24 image(3, 2);
    image.fill(1, 2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t* p = image.row(r) + 3 * c;
            EXPECT_EQ(p[0], 3);
            EXPECT_EQ(p[1], 2);
            EXPECT_EQ(p[2], 1);
        }
}

TEST(Image24, RowsArePaddedToFourBytes)
{
    Image24 image(3, 2);
    // Three pixels take 9 bytes, rounded up to 12.
    EXPECT_EQ(image.bytesPerLine(), 12);
    EXPECT_EQ(image.row(1) - image.row(0), 12);
}
