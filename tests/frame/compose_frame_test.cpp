/*
 * Checks how a frame is composed from the maps and the per-pixel buffers into the view image. The
 * fixture sets up a plain background and small maps whose texel colours tell their position; a
 * test marks pixels as globe with putGlobe, calls ComposeFrame and compares the view image with
 * one built by hand. Scripted random numbers fix the night light's choices and count the draws.
 * One test runs the overload that takes its switches from a host and its random numbers from the
 * globe.
 */
#include "compose_frame.h"
#include "picture_folder.h"
#include "scripted_host.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Pixels are stored blue, green, red, so the bytes are read in reverse; a padding byte, if the
// format has one, is ignored.
template <int kBytesPerPixel>
Rgb PixelOf(const PixelImage<kBytesPerPixel>& image, int column, int row)
{
    const std::uint8_t* p = image.row(row) + kBytesPerPixel * column;
    return {p[2], p[1], p[0]};
}

template <int kBytesPerPixel>
void SetPixel(PixelImage<kBytesPerPixel>& image, int column, int row, Rgb colour)
{
    PutPixel(image.row(row) + kBytesPerPixel * column, colour);
}

// A 1024 x 768 view image in a light grey background, 16 x 8 maps whose
// texel (u, v) is (u, v, 100) by day and (100 + u, 7, v) by night, and
// buffers of the view's size with no globe until a test puts some in.
class ComposeFrameTest : public ::testing::Test {
protected:
    static constexpr Rgb kBackground{250, 240, 230};

    void SetUp() override
    {
        globe->viewImage = WithPaddingByte(PlainPicture(1024, 768, kBackground.red, kBackground.green, kBackground.blue));
        // ImageHelp is the day map the frame samples, while ImageTextura gives only the width for
        // wrapping columns, so it is sized but left without a pattern.
        TFormOfTexture& maps = globe->FormOfTexture;
        maps.ImageTextura.resize(16, 8);
        maps.ImageHelp.resize(16, 8);
        Image24 lights(16, 8);
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 16; ++u) {
                // Red and green hold the column and row, so a wrong texel shows as a wrong colour.
                SetPixel(maps.ImageHelp, u, v, {std::uint8_t(u), std::uint8_t(v), 100});
                SetPixel(lights, u, v, {std::uint8_t(100 + u), 7, std::uint8_t(v)});
            }
        maps.setImageLights(std::move(lights));
        globe->buffers.fitView(1024, 768);
    }

    // Marks the pixel as showing the globe with the given texel and light factors.
    void putGlobe(int column, int row, TTexCoord texel, float landLight = 1.0f, float seaLight = 1.0f)
    {
        PixelBuffers& buffers = globe->buffers;
        // A surface point whose x is not 0.0 is what marks the pixel as globe.
        buffers.SurfacePoints(column, row) = {0.5, 0.5, 0.5};
        buffers.writeTexCoords()(column, row) = texel;
        buffers.LandLight(column, row) = landLight;
        buffers.SeaLight(column, row) = seaLight;
    }
    void putGlobeEverywhere(TTexCoord texel)
    {
        for (int column = 0; column < globe->buffers.columns(); ++column)
            for (int row = 0; row < globe->buffers.rows(); ++row)
                putGlobe(column, row, texel);
    }
    // Reads the map at the time of the call, so a texel changed by a test is seen here.
    Rgb dayTexel(int u, int v) const { return PixelOf(globe->FormOfTexture.ImageHelp, u, v); }

    std::unique_ptr<Globe> globe = std::make_unique<Globe>();
};

TEST_F(ComposeFrameTest, SunOffShowsTheDayTexelsExactlyAndDrawsNothing)
{
    const struct {
        int column, row;
        TTexCoord texel;
    } globePixels[] = {{50, 130, {0, 0}}, {650, 720, {15, 7}}, {300, 400, {9, 3}}, {301, 400, {2, 5}}};
    Image32 expected = globe->viewImage;
    for (const auto& p : globePixels) {
        // Light factors of 0.01 would turn the texels almost black, so an exact match shows that
        // they are not applied with the sun off.
        putGlobe(p.column, p.row, p.texel, 0.01f, 0.01f);
        SetPixel(expected, p.column, p.row, dayTexel(p.texel.u, p.texel.v));
    }
    ScriptedRandom noDraws;
    // The night light is switched on but has no effect without the sun: no lights appear and no
    // number is drawn.
    ComposeFrame(*globe, {.sun = false, .nightLight = true}, noDraws);
    EXPECT_TRUE(globe->viewImage == expected);
    EXPECT_EQ(noDraws.drawn(), 0u);
}

TEST_F(ComposeFrameTest, EveryGlobePixelOfTheViewIsWrittenAndPixelsWithoutGlobeKeepTheBackground)
{
    putGlobeEverywhere({3, 2});
    // x exactly 0.0 marks a pixel without globe, whatever else it holds: even
    // its negative column is left as it is.
    globe->buffers.SurfacePoints(300, 400) = {0.0, 0.7, 0.7};
    globe->buffers.writeTexCoords()(300, 400).u = -3;
    // A corner of the view, which checks the marker at the edge of the buffers too.
    globe->buffers.SurfacePoints(0, 767) = {0.0, 0.0, 0.0};

    ScriptedRandom noDraws;
    ComposeFrame(*globe, {}, noDraws);

    Image32 expected = WithPaddingByte(PlainPicture(1024, 768, dayTexel(3, 2).red, dayTexel(3, 2).green,
                                                    dayTexel(3, 2).blue));
    SetPixel(expected, 300, 400, kBackground);
    SetPixel(expected, 0, 767, kBackground);
    EXPECT_TRUE(globe->viewImage == expected);
    // The negative column is kept as well, so wrapping is also skipped for a pixel without globe.
    EXPECT_EQ(globe->buffers.TexCoords(300, 400).u, -3);
    // The bounds are a rectangle around the globe pixels; the neighbours of the empty corner still
    // stretch it over the whole view.
    EXPECT_EQ(globe->buffers.globeBounds(), WholeView(1024, 768));
}

// A view image of another size than the buffers (a Start that failed after
// its background was loaded) is composed as far as both reach.
TEST_F(ComposeFrameTest, AViewImageOfAnotherSizeIsWrittenAsFarAsTheBuffersReach)
{
    putGlobeEverywhere({1, 1});
    // The first image is smaller than the 1024 x 768 buffers both ways and must not be written
    // past its end. The second is larger, and its columns from 1024 and rows from 768 keep the
    // background.
    for (const auto& [width, height] : {std::pair{60, 140}, std::pair{1030, 770}}) {
        globe->viewImage = WithPaddingByte(PlainPicture(width, height, kBackground.red, kBackground.green,
                                                        kBackground.blue));
        ScriptedRandom noDraws;
        ComposeFrame(*globe, {}, noDraws);

        Image32 expected = WithPaddingByte(PlainPicture(width, height, kBackground.red, kBackground.green,
                                                        kBackground.blue));
        for (int row = 0; row < std::min(height, 768); ++row)
            for (int column = 0; column < std::min(width, 1024); ++column)
                SetPixel(expected, column, row, dayTexel(1, 1));
        EXPECT_TRUE(globe->viewImage == expected) << width << " x " << height;
    }
}

TEST_F(ComposeFrameTest, NegativeColumnsWrapByTheDayMapWidthLessOneAndAreKept)
{
    // Only ImageTextura's width sets the wrap; ImageHelp is sampled.
    TFormOfTexture& maps = globe->FormOfTexture;
    // A width of 2048 makes -1 wrap to 2048 - 1 - 1 = 2046. The sampled texels carry the last two
    // digits of their column as red, so the colour tells which column was read.
    maps.ImageTextura.resize(2048, 1);
    maps.ImageHelp = PlainPicture(2048, 1, 0, 0, 0);
    SetPixel(maps.ImageHelp, 2046, 0, {46, 0, 0});
    SetPixel(maps.ImageHelp, 2042, 0, {42, 0, 0});
    SetPixel(maps.ImageHelp, 2043, 0, {43, 0, 0});
    SetPixel(maps.ImageHelp, 0, 0, {1, 0, 0});
    putGlobe(100, 200, {-1, 0});
    putGlobe(101, 200, {0, 0});
    ScriptedRandom noDraws;

    ComposeFrame(*globe, {}, noDraws);
    // The wrapped column is written back to the buffer, so the next turn goes on from 2046 and not
    // from -1.
    EXPECT_EQ(globe->buffers.TexCoords(100, 200).u, 2046);
    EXPECT_EQ(PixelOf(globe->viewImage, 100, 200).red, 46);
    EXPECT_EQ(globe->buffers.TexCoords(101, 200).u, 0) << "column 0 is not wrapped";
    EXPECT_EQ(PixelOf(globe->viewImage, 101, 200).red, 1);

    // The turn moves the texels by four columns: 2046 becomes 2042, and 0 becomes -4, which the
    // next frame wraps.
    CountTurn(*globe);
    ComposeFrame(*globe, {}, noDraws);
    EXPECT_EQ(PixelOf(globe->viewImage, 100, 200).red, 42);
    EXPECT_EQ(globe->buffers.TexCoords(101, 200).u, 2043) << "-4 wraps to 2048 - 1 - 4";
    EXPECT_EQ(PixelOf(globe->viewImage, 101, 200).red, 43);
}

TEST_F(ComposeFrameTest, TheSunShadesSeaTexelsBySeaLightAndTheOthersByLandLight)
{
    // A texel is sea when its blue is at least as high as both red and green, ties included.
    // Products are cut and not rounded: 15 times 0.5 gives 7, and 21 times 0.5 gives 10.
    const struct {
        Rgb texel, shaded;
    } cases[] = {
        {{10, 10, 10}, {20, 20, 20}}, // grey: sea, times 2
        {{20, 10, 20}, {40, 20, 40}}, // blue ties red: sea
        {{10, 20, 15}, {5, 10, 7}},   // green above blue: land, times 0.5
        {{21, 10, 20}, {10, 5, 10}},  // red above blue: land
    };
    for (int i = 0; i < 4; ++i) {
        SetPixel(globe->FormOfTexture.ImageHelp, i, 0, cases[i].texel);
        // The two factors lie on either side of 1, so taking the wrong one would darken a texel
        // that should brighten.
        putGlobe(200 + i, 300, {i, 0}, 0.5f, 2.0f);
    }
    ScriptedRandom noDraws;
    ComposeFrame(*globe, {.sun = true, .nightLight = false}, noDraws);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PixelOf(globe->viewImage, 200 + i, 300), cases[i].shaded) << "case " << i;
}

TEST_F(ComposeFrameTest, NightLightsTakeOneDrawPerGlobePixelInRowOrder)
{
    // The largest double below 1 puts the threshold at the top of its range, and a factor of 0.125
    // is still not below it.
    const double almostOne = std::nextafter(1.0, 0.0);
    // The lights show where the land factor is below 0.075 + 0.05 * draw and the lights' red is
    // above 30. For a factor of 0.09, a draw of 0 gives 0.075 and hides them, while 0.99 gives
    // 0.1245 and shows them. The cases stand in row order, so each draw belongs to its own pixel;
    // going column by column would reach column 55 before column 600 and mix the draws up.
    const struct {
        int column, row;
        std::uint8_t lightsRed;
        bool sea;
        float landLight;
        double draw;
        bool lightsShow;
    } cases[] = {
        {600, 140, 30, false, 0.01f, 0.0, false},      // red 30 never shows; drawn first, being in the upper row
        {55, 141, 31, false, 0.0749f, 0.999, true},    // below 0.075 lights always show
        {56, 141, 31, false, 0.125f, almostOne, false}, // from 0.125 they never do
        {57, 141, 31, false, 0.09f, 0.0, false},       // between, the draw decides: threshold 0.075
        {58, 141, 31, false, 0.09f, 0.99, true},       // threshold 0.1245
        {59, 141, 31, true, 0.01f, 0.5, true},         // a sea texel is lit by its land factor too
        {60, 141, 255, false, 1.0f, 0.0, false},       // full daylight still takes its draw
    };
    const int count = int(std::size(cases));
    std::vector<double> draws;
    Image24 lightsMap = globe->FormOfTexture.ImageLights();
    for (int i = 0; i < count; ++i) {
        const auto& c = cases[i];
        // Blue 90 is above red 60 and makes the texel sea; blue 40 is below it and makes it land.
        SetPixel(globe->FormOfTexture.ImageHelp, i, 0, {60, 50, std::uint8_t(c.sea ? 90 : 40)});
        SetPixel(lightsMap, i, 0, {c.lightsRed, 200, 100});
        // The sea factor of 3.0 is far above the threshold, so the sea case shows lights only if
        // the land factor decides.
        putGlobe(c.column, c.row, {i, 0}, c.landLight, 3.0f);
        draws.push_back(c.draw);
    }
    globe->FormOfTexture.setImageLights(std::move(lightsMap));
    ScriptedRandom random(draws);
    ComposeFrame(*globe, {.sun = true, .nightLight = true}, random);

    // Pixels whose result does not depend on the draw take one too; skipping it would shift the
    // random numbers of all later pixels.
    EXPECT_EQ(random.drawn(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto& c = cases[i];
        const Rgb lights{c.lightsRed, 200, 100};
        const Rgb shaded = ShadeTexel(dayTexel(i, 0), c.landLight, 3.0f);
        EXPECT_EQ(PixelOf(globe->viewImage, c.column, c.row), c.lightsShow ? lights : shaded) << "case " << i;
    }
}

TEST_F(ComposeFrameTest, TheProgramsFrameReadsTheBoxesOnceAndDrawsFromTheGlobesGenerator)
{
    for (int column = 100; column < 110; ++column)
        putGlobe(column, 500, {column % 16, 3}, 0.05f, 0.1f);
    ScriptedHost host(*globe);
    host.sun = true;
    host.nightLight = true;

    ComposeFrame(*globe, host);

    // A single entry in the log means the switches were read once for the whole frame and not once
    // per pixel.
    EXPECT_EQ(host.log, std::vector<std::string>{"frame"});
    // A fresh generator starts in the same state as the globe's. After ten numbers, one for each
    // globe pixel in columns 100 to 109, both must give the same eleventh.
    FrameRandom fresh;
    for (int i = 0; i < 10; ++i)
        fresh.next();
    EXPECT_EQ(globe->random.next(), fresh.next()) << "ten draws were taken";
}

} // namespace
