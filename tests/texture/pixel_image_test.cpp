#include "pixel_image.h"
#include "save_png.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A 3 x 2 picture whose pixels all differ: (column, row) has red 10 + column,
// green 20 + row, blue 30 + column + row.
Image24 Numbered()
{
    Image24 picture(3, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            std::uint8_t* p = picture.row(r) + 3 * c;
            p[0] = std::uint8_t(30 + c + r);
            p[1] = std::uint8_t(20 + r);
            p[2] = std::uint8_t(10 + c);
        }
    return picture;
}

std::vector<char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Picture>
class PixelImageTest : public testing::Test {};
using PixelSizes = testing::Types<Image24, Image32>;
TYPED_TEST_SUITE(PixelImageTest, PixelSizes);

} // namespace

TYPED_TEST(PixelImageTest, FillStoresBlueGreenRedInEveryPixel)
{
    TypeParam image(3, 2);
    image.fill(1, 2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t* p = image.row(r) + TypeParam::kPixelBytes * c;
            EXPECT_EQ(p[0], 3);
            EXPECT_EQ(p[1], 2);
            EXPECT_EQ(p[2], 1);
        }
}

// Three pixels of three bytes take 9 bytes, padded to 12; of four bytes, 12.
TYPED_TEST(PixelImageTest, RowsArePaddedToFourBytes)
{
    TypeParam image(3, 2);
    EXPECT_EQ(image.bytesPerLine(), 12);
    EXPECT_EQ(image.row(1) - image.row(0), 12);
}

// Resizing makes every pixel black, whatever the picture held: for a small
// picture and for one of 700 x 760, whose bytes (1.6 MB or 2.1 MB) are mapped
// on their own.
TYPED_TEST(PixelImageTest, ResizeMakesEveryPixelBlack)
{
    for (const auto& [width, height] : {std::pair{3, 2}, std::pair{700, 760}}) {
        TypeParam image(width, height);
        image.fill(1, 2, 3);
        image.resize(width, height);
        TypeParam black(width, height);
        black.fill(0, 0, 0);
        EXPECT_TRUE(image == black) << width << " x " << height;
        for (int r = 0; r < height && TypeParam::kPixelBytes == 4; ++r)
            for (int c = 0; c < width; ++c)
                ASSERT_EQ(image.row(r)[4 * c + 3], 0xff) << c << ", " << r;
    }
}

// Qt reads a four-byte pixel as 0xffRRGGBB: the last byte must be 0xff from
// the start and after every fill.
TEST(Image32, EveryPixelsLastByteIsOpaque)
{
    Image32 image(2, 2);
    for (int step = 0; step < 2; ++step) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(image.row(r)[4 * c + 3], 0xff) << "step " << step;
        image.fill(7, 8, 9);
    }
}

TEST(Image32, WithPaddingByteKeepsEveryPixelsThreeBytes)
{
    const Image24 picture = Numbered();
    const Image32 wide = WithPaddingByte(picture);
    ASSERT_EQ(wide.width(), 3);
    ASSERT_EQ(wide.height(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            for (int byte = 0; byte < 4; ++byte)
                EXPECT_EQ(wide.row(r)[4 * c + byte], byte < 3 ? picture.row(r)[3 * c + byte] : 0xff)
                    << "column " << c << ", row " << r << ", byte " << byte;
}

TEST(Image32, SavesTheSamePngAsThePictureWithThreeBytes)
{
    TempFolder folder;
    const Image24 picture = Numbered();
    SavePng(folder.file("narrow.png"), picture);
    SavePng(folder.file("wide.png"), WithPaddingByte(picture));
    const std::vector<char> narrow = FileBytes(folder.file("narrow.png"));
    EXPECT_FALSE(narrow.empty());
    EXPECT_EQ(FileBytes(folder.file("wide.png")), narrow);
}
