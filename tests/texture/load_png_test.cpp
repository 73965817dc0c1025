#include "load_png.h"
#include "picture_bytes.h"
#include "png_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>


namespace {

// A 3 x 2 picture whose six pixels all differ: pixel (c, r) is (10 + c, 20 + r, 30 + 3r + c).
// Its decoded rows are 9 bytes long, not a multiple of four.
PngDescription AllDifferent(int width, int height)
{
    PngDescription description{.width = width, .height = height};
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            description.samples.insert(description.samples.end(), {std::uint16_t(10 + c), std::uint16_t(20 + r), std::uint16_t(30 + 3 * r + c)});
    return description;
}

PngDescription ThreeByTwo() { return AllDifferent(3, 2); }

} // namespace

TEST(LoadPng, OnePixelIsStoredBlueGreenRed)
{
    TempFolder folder;
    WritePng(folder.file("one.png"), PlainRgb(1, 1, 200, 100, 50));
    Image24 image;
    LoadPng(folder.file("one.png"), image);
    ASSERT_EQ(image.width(), 1);
    ASSERT_EQ(image.height(), 1);
    EXPECT_EQ(image.row(0)[0], 50);
    EXPECT_EQ(image.row(0)[1], 100);
    EXPECT_EQ(image.row(0)[2], 200);
}

// Catches a padded decoding buffer (the second row would start 3 bytes late),
// a picture turned upside down and one mirrored left to right.
TEST(LoadPng, EveryPixelOfAThreeByTwoPictureStaysInPlace)
{
    TempFolder folder;
    WritePng(folder.file("3x2.png"), ThreeByTwo());
    Image24 image;
    LoadPng(folder.file("3x2.png"), image);
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(RgbAt(image, c, r), (std::array<int, 3>{10 + c, 20 + r, 30 + 3 * r + c})) << c << ", " << r;
}

// Rows of 24 bytes need no padding: such a picture is decoded straight into
// its own bytes, then turned to blue, green, red in place.
TEST(LoadPng, EveryPixelOfAnEightByThreePictureStaysInPlace)
{
    TempFolder folder;
    WritePng(folder.file("8x3.png"), AllDifferent(8, 3));
    Image24 image;
    LoadPng(folder.file("8x3.png"), image);
    ASSERT_EQ(image.bytesPerLine(), 24);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(RgbAt(image, c, r), (std::array<int, 3>{10 + c, 20 + r, 30 + 3 * r + c})) << c << ", " << r;
}

TEST(LoadPng, ASecondLoadTakesTheNewSize)
{
    TempFolder folder;
    WritePng(folder.file("small.png"), PlainRgb(200, 100, 1, 2, 3));
    Image24 image(1024, 768);
    image.fill(255, 255, 255);
    LoadPng(folder.file("small.png"), image);
    ASSERT_EQ(image.width(), 200);
    ASSERT_EQ(image.height(), 100);
    EXPECT_EQ(image.bytesPerLine(), 600);
    Image24 expected(200, 100);
    expected.fill(1, 2, 3);
    EXPECT_EQ(image, expected);
}

TEST(LoadPng, FromMemoryGivesWhatTheFileGives)
{
    TempFolder folder;
    const std::vector<std::uint8_t> png = EncodePng(ThreeByTwo());
    WriteBytes(folder.file("3x2.png"), png);
    Image24 fromFile;
    Image24 fromMemory;
    LoadPng(folder.file("3x2.png"), fromFile);
    LoadPngFromMemory(png, "3x2.png", fromMemory);
    EXPECT_EQ(fromMemory, fromFile);
}
