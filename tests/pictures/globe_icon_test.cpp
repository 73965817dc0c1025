// The icon cut out of a frame: the disc becomes opaque, the corners clear, and
// the colour is the mean of the disc's pixels only.
#include "globe_error.h"
#include "globe_icon.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// An 8 x 8 frame, left half (columns 0..3) blue, right half green.
Image24 twoHalves()
{
    Image24 frame(8, 8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            std::uint8_t* bgr = frame.row(r) + 3 * c;
            bgr[0] = c < 4 ? 255 : 0;
            bgr[1] = c < 4 ? 0 : 255;
        }
    return frame;
}

const std::uint8_t* pixel(const RgbaSquare& icon, int column, int row)
{
    return icon.rgba.data() + 4 * (row * icon.side + column);
}

const GlobeCircle kWholeFrame{4, 4, 4};

} // namespace

TEST(GlobeIcon, AtFullSizeTheCornersAreClearAndTheMiddleKeepsItsColour)
{
    const RgbaSquare icon = GlobeIcon(twoHalves(), kWholeFrame, 8);
    ASSERT_EQ(icon.side, 8);
    // Pixel (0, 0) lies wholly outside the disc: its nearest point (1, 1) is 4.24 from the centre.
    EXPECT_EQ(pixel(icon, 0, 0)[3], 0);
    EXPECT_EQ(pixel(icon, 7, 7)[3], 0);
    const std::uint8_t* left = pixel(icon, 3, 4);
    const std::uint8_t* right = pixel(icon, 4, 3);
    EXPECT_EQ((std::array{left[0], left[1], left[2], left[3]}), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ((std::array{right[0], right[1], right[2], right[3]}), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST(GlobeIcon, OnePixelAveragesTheDiscOnlyAndCoversItsShareOfTheSquare)
{
    const RgbaSquare icon = GlobeIcon(twoHalves(), kWholeFrame, 1);
    const std::uint8_t* only = pixel(icon, 0, 0);
    // Half the disc blue, half green: 127.5 each, whatever the corners hold.
    EXPECT_EQ(only[0], 0);
    EXPECT_NEAR(only[1], 127.5, 0.5);
    EXPECT_NEAR(only[2], 127.5, 0.5);
    // The disc covers pi / 4 of its square, 200 of 255; the 8 x 8 samples of the
    // pixel find 52 of 64 inside, 207.
    EXPECT_NEAR(only[3], 255 * std::numbers::pi / 4, 8);
}

TEST(GlobeIcon, RefusesADiscOutsideTheFrameAndAnEmptySide)
{
    const Image24 frame = twoHalves();
    for (const GlobeCircle& globe : {GlobeCircle{4, 4, 4.5}, GlobeCircle{3, 4, 4}, GlobeCircle{4, 4, 0}})
        EXPECT_THROW(GlobeIcon(frame, globe, 4), GlobeError);
    EXPECT_THROW(GlobeIcon(frame, kWholeFrame, 0), GlobeError);
}
