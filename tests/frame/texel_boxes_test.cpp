#include "compose_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::uint32_t Packed(std::uint32_t column, std::uint32_t row) { return column | row << 16; }

// With period 2047 a group's columns are boxed through the seam where that is
// narrower, rows lowest to highest; kBoxPixels texels make a group.
TEST(TexelBoxes, BoxEachGroupNarrowly)
{
    const struct {
        std::vector<std::uint32_t> texels;
        std::uint16_t columnStart, columnSpan, firstRow, lastRow;
    } cases[] = {
        {{Packed(2040, 5), Packed(3, 7)}, 2040, 10, 5, 7},
        {{Packed(3, 7), Packed(2040, 5), Packed(2046, 6)}, 2040, 10, 5, 7},
        {{Packed(100, 9), Packed(200, 9), Packed(150, 9)}, 100, 100, 9, 9},
        {{Packed(1000, 0), Packed(1100, 1)}, 1000, 100, 0, 1}, // either side of the middle, not of the seam
        {{Packed(0, 4)}, 0, 0, 4, 4},
        {{Packed(2046, 4), Packed(1023, 4)}, 1023, 1023, 4, 4},
    };
    for (const auto& c : cases) {
        const std::vector<TexelBox> boxes = TexelBoxesOf(c.texels, 2047);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].columnStart, c.columnStart) << "texels from column " << PackedColumn(c.texels[0]);
        EXPECT_EQ(boxes[0].columnSpan, c.columnSpan) << "texels from column " << PackedColumn(c.texels[0]);
        EXPECT_EQ(boxes[0].firstRow, c.firstRow);
        EXPECT_EQ(boxes[0].lastRow, c.lastRow);
    }

    std::vector<std::uint32_t> texels(kBoxPixels, Packed(10, 1));
    texels.push_back(Packed(7, 2));
    const std::vector<TexelBox> boxes = TexelBoxesOf(texels, 2047);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].columnStart, 10);
    EXPECT_EQ(boxes[1].columnStart, 7);
    EXPECT_EQ(boxes[1].firstRow, 2);
}

} // namespace
