#include "globe_error.h"
#include "load_png.h"
#include "png_fixture.h"
#include "picture_bytes.h"
#include "temp_folder.h"
#include "texture_holder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rgb = std::array<int, 3>;

// Pixel (c, r) of a picture is red 10 r + c, green `tag`, blue 0.
Image24 Numbered(int width, int height, std::uint8_t tag)
{
    Image24 image(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            SetRgb(image, c, r, std::uint8_t(10 * r + c), tag, 0);
    return image;
}

Rgb Day(const TFormOfTexture& holder, int u, int v)
{
    std::uint8_t R = 0, G = 0, B = 0;
    holder.GetDayTexel(u, v, R, G, B);
    return {R, G, B};
}

Rgb Lights(const TFormOfTexture& holder, int u, int v)
{
    std::uint8_t R = 0, G = 0, B = 0;
    holder.GetLightsTexel(u, v, R, G, B);
    return {R, G, B};
}

} // namespace

// Inside the picture a texel is read as it stands; a column outside is wrapped
// (modulo the width, negative ones too) and a row outside clamped.
TEST(TexelReads, CornersInsideAndWrappedOrClampedOutside)
{
    TFormOfTexture holder;
    holder.ImageHelp = Numbered(3, 2, 1);
    struct Read {
        int u, v, column, row;
    };
    const Read kReads[] = {
        {0, 0, 0, 0},       {2, 0, 2, 0},        {0, 1, 0, 1},       {2, 1, 2, 1},       // the corners
        {3, 0, 0, 0},       {7, 1, 1, 1},        {-1, 0, 2, 0},      {-4, 1, 2, 1},      // columns wrap
        {1, -1, 1, 0},      {1, 2, 1, 1},        {0, -100, 0, 0},    {2, 100, 2, 1},     // rows clamp
        {INT_MAX, INT_MAX, 1, 1}, {INT_MIN, INT_MIN, 1, 0},                                // 2^31 - 1 = 1 mod 3; -2^31 = -2 mod 3
    };
    for (const Read& read : kReads)
        EXPECT_EQ(Day(holder, read.u, read.v), (Rgb{10 * read.row + read.column, 1, 0})) << read.u << ", " << read.v;
}

// Maps of different sizes: each read keeps to its own picture.
TEST(TexelReads, TheLightsReadTheirOwnPicture)
{
    TFormOfTexture holder;
    holder.ImageHelp = Numbered(4, 4, 1);
    holder.setImageLights(Numbered(2, 1, 2));
    EXPECT_EQ(Lights(holder, 1, 0), (Rgb{1, 2, 0}));
    EXPECT_EQ(Lights(holder, 3, 3), (Rgb{1, 2, 0}));
    EXPECT_EQ(Day(holder, 3, 3), (Rgb{33, 1, 0}));
}

TEST(TexelReads, ALoadedPixelComesBackAsRedGreenBlue)
{
    TempFolder folder;
    WritePng(folder.file("Lights.png"), PlainRgb(2, 2, 200, 100, 50));
    TFormOfTexture holder;
    Image24 lights;
    LoadPng(folder.file("Lights.png"), lights);
    holder.setImageLights(std::move(lights));
    EXPECT_EQ(Lights(holder, 1, 1), (Rgb{200, 100, 50}));
}

TEST(TexelReads, AnEmptyPictureIsAnError)
{
    TFormOfTexture holder;
    holder.ImageHelp = Numbered(3, 2, 1);
    try {
        Lights(holder, 0, 0);
        FAIL() << "no error";
    } catch (const GlobeError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read texel (0, 0): the night-lights map is empty");
    }
    holder.ImageHelp.resize(0, 2);
    EXPECT_THROW(Day(holder, 0, 0), GlobeError);
}

// A lights texel is bright where its red is above 30, whatever its green and
// blue; the bits change with the picture, and a row of 33 texels takes two
// words.
TEST(BrightLights, FollowTheNightLightsPictureTexelByTexel)
{
    TFormOfTexture holder;
    Image24 lights(33, 2);
    SetRgb(lights, 0, 0, 30, 255, 255);
    SetRgb(lights, 1, 0, 31, 0, 0);
    SetRgb(lights, 31, 1, 255, 0, 0);
    SetRgb(lights, 32, 1, 31, 0, 0);
    holder.setImageLights(lights);
    std::vector<std::pair<int, int>> bright;
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 33; ++u)
            if (holder.brightLights().bright(u, v))
                bright.emplace_back(u, v);
    EXPECT_EQ(bright, (std::vector<std::pair<int, int>>{{1, 0}, {31, 1}, {32, 1}}));
    EXPECT_EQ(holder.brightLights().wordsPerRow(), 2u);

    SetRgb(lights, 1, 0, 0, 0, 0);
    holder.setImageLights(lights);
    EXPECT_FALSE(holder.brightLights().bright(1, 0));
    holder.setImageLights(Image24(3, 1));
    EXPECT_EQ(std::make_pair(holder.brightLights().width(), holder.brightLights().height()), std::make_pair(3, 1));
}

// Whether a box of texels may hold a bright one is answered by tiles of 16 x
// 16: never no where one is bright, yes wherever a tile the box touches holds
// one. A 40 x 20 map has 3 x 2 tiles, the last ones cut short.
TEST(BrightLights, BoxesAskTheTilesTheyTouch)
{
    Image24 lights(40, 20);
    SetRgb(lights, 17, 3, 200, 0, 0);  // in tile (1, 0)
    SetRgb(lights, 39, 19, 200, 0, 0); // in the last tile
    const BrightTexels bright(lights);
    const struct {
        std::uint32_t firstColumn, lastColumn, firstRow, lastRow;
        bool near;
    } boxes[] = {
        {17, 17, 3, 3, true},   {0, 15, 0, 15, false},  {16, 16, 0, 0, true},   {0, 16, 15, 15, true},
        {18, 31, 4, 15, true},  {0, 31, 16, 19, false}, {32, 38, 16, 18, true}, {32, 39, 0, 15, false},
        {0, 39, 0, 19, true},   {0, 15, 16, 19, false},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(bright.anyBrightNear(box.firstColumn, box.lastColumn, box.firstRow, box.lastRow), box.near)
            << "columns " << box.firstColumn << " .. " << box.lastColumn << ", rows " << box.firstRow << " .. "
            << box.lastRow;
    EXPECT_FALSE(BrightTexels(Image24(40, 20)).anyBrightNear(0, 39, 0, 19));
}
