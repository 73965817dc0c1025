/*
 * Checks the steps from a texel and its light factors to the bytes shown, and the rule for night
 * lights. The ShadeTexel cases join the two parts tested before them: the texel's colour picks the
 * factor, and the products go through the byte rules. NightThreshold's results are then fed to
 * NightLightShows. Most cases sit on a border where one rule gives way to the next.
 */
#include "sun_shading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ShadedCase {
    float red, green, blue;
    Rgb bytes;
};

TEST(SunShading, ShadedChannelsBecomeBytesByTheFirstRuleThatApplies)
{
    // The blue rows fit a fade by 255 / blue: at 255.5 it is 0.998, and 255 - 0.998 * 188 = 67.4
    // truncates to 67.
    const ShadedCase cases[] = {
        {256.0f, 0.0f, 0.0f, {255, 255, 255}},     // red above 255 burns white
        {256.0f, 10.0f, 900.0f, {255, 255, 255}},  // whatever green and blue are
        {200.0f, 100.0f, 510.0f, {161, 225, 255}}, // 255 - 0.5 * 188, 255 - 0.5 * 60
        {255.0f, 300.0f, 255.5f, {67, 195, 255}},  // blue just above 255; green is ignored
        {255.0f, 0.0f, 1e6f, {254, 254, 255}},     // far above: nearly white
        {200.0f, 300.0f, 100.0f, {200, 255, 100}}, // only green above 255: clamped alone
        {254.9f, 0.5f, 0.0f, {254, 0, 0}},         // truncated, not rounded
        {255.0f, 255.0f, 255.0f, {255, 255, 255}}, // exactly 255 is not above 255
        {-3.0f, -0.5f, 7.99f, {0, 0, 7}},
    };
    for (const ShadedCase& c : cases)
        EXPECT_EQ(ShadedToBytes(c.red, c.green, c.blue), c.bytes) << c.red << ", " << c.green << ", " << c.blue;
}

TEST(SunShading, BlueDominantTexelsTakeTheSeaFactorTiesIncluded)
{
    const float land = 0.5f;
    const float sea = 2.0f;
    EXPECT_EQ(LightFactor({10, 10, 10}, land, sea), sea);
    EXPECT_EQ(LightFactor({20, 10, 20}, land, sea), sea);
    EXPECT_EQ(LightFactor({0, 0, 0}, land, sea), sea);
    EXPECT_EQ(LightFactor({10, 20, 15}, land, sea), land);
    EXPECT_EQ(LightFactor({21, 10, 20}, land, sea), land);
}

TEST(SunShading, ShadingMultipliesInSinglePrecision)
{
    // 243 * 0x1.339f14p-2 is 72.99999994 exactly; its nearest single is 73.
    const float factor = 0x1.339f14p-2f;
    // Red exceeds blue, so the land factor applies. A product kept in double would truncate to 72.
    EXPECT_EQ(ShadeTexel({243, 100, 5}, factor, 9.0f).red, 73);
    // Blue 200 * 2 = 400 is above 255: the sky-blue rule applies.
    EXPECT_EQ(ShadeTexel({10, 10, 200}, 0.5f, 2.0f), ShadedToBytes(20.0f, 20.0f, 400.0f));
}

TEST(SunShading, NightThresholdSpansFromOneFortiethBelowToOneFortiethAboveOneTenth)
{
    EXPECT_EQ(NightThreshold(0.0), 0.075f);
    EXPECT_EQ(NightThreshold(0.5), 0.1f);
    // The largest double below 1; rounding to single may land on 0.125 itself, hence LE and not
    // LT.
    const float highest = NightThreshold(std::nextafter(1.0, 0.0));
    EXPECT_LE(highest, 0.125f);
    EXPECT_GT(highest, 0.1249f);
}

TEST(SunShading, NightLightsNeedRedAboveThirtyAndLandLightBelowTheThreshold)
{
    EXPECT_FALSE(NightLightShows({30, 255, 255}, 0.0f, 0.125f));
    EXPECT_TRUE(NightLightShows({31, 0, 0}, 0.0363662f, 0.075f));
    EXPECT_TRUE(NightLightShows({31, 0, 0}, 0.0749f, NightThreshold(0.0)));
    // Light equal to the threshold already hides the lights.
    EXPECT_FALSE(NightLightShows({31, 0, 0}, 0.075f, NightThreshold(0.0)));
    EXPECT_FALSE(NightLightShows({255, 0, 0}, 0.125f, NightThreshold(std::nextafter(1.0, 0.0))));
}

} // namespace
