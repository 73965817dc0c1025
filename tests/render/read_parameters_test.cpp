/*
 * Checks how the panel's texts become the scene's numeric fields: the defaults, a text too large
 * for a double, and texts that are not plain numbers. ReadParameters stores field by field in a
 * fixed order, so a failure leaves the scene partly updated.
 */
#include "read_parameters.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadParametersTest, ThePanelDefaults)
{
    SceneState scene;
    ReadParameters(scene, ParameterTexts{});
    EXPECT_EQ(scene.X1, -1.2);
    EXPECT_EQ(scene.X2, 2.5);
    EXPECT_EQ(scene.Y1, -1.2);
    EXPECT_EQ(scene.Y2, 1.57);
    EXPECT_EQ(scene.ObsLongit, 1.0);
    EXPECT_EQ(scene.ObsLatit, 15);
    EXPECT_EQ(scene.ObsDist, 100);
    EXPECT_EQ(scene.SunLongit, 49);
    EXPECT_EQ(scene.SunLatit, 13);
}

// A SceneState whose nine parameter fields all hold 42.
SceneState Marked()
{
    // No default equals 42, so a field still holding 42 after a read was not written.
    SceneState scene;
    scene.X1 = scene.X2 = scene.Y1 = scene.Y2 = 42;
    scene.ObsLongit = scene.ObsLatit = scene.ObsDist = scene.SunLongit = scene.SunLatit = 42;
    return scene;
}

// The fields before an overflowing text are stored, the ones after it keep
// their values; ObsLongit is set between Y2 and ObsLatit.
TEST(ReadParametersTest, AnOverflowStopsAtItsField)
{
    ParameterTexts texts;
    texts.Y1 = "1e400";
    SceneState scene = Marked();
    ExpectGlobeError([&] { ReadParameters(scene, texts); }, kFloatOverflow);
    EXPECT_EQ(scene.X1, -1.2);
    EXPECT_EQ(scene.X2, 2.5);
    EXPECT_EQ(scene.Y1, 42);
    EXPECT_EQ(scene.ObsLongit, 42);

    // Fresh texts are needed: with Y1 still at 1e400 the read would stop there and never reach
    // ObsDist.
    texts = ParameterTexts{};
    texts.ObsDist = "-1e999";
    scene = Marked();
    ExpectGlobeError([&] { ReadParameters(scene, texts); }, kFloatOverflow);
    EXPECT_EQ(scene.Y2, 1.57);
    EXPECT_EQ(scene.ObsLongit, 1.0);
    EXPECT_EQ(scene.ObsLatit, 15);
    EXPECT_EQ(scene.ObsDist, 42);
    EXPECT_EQ(scene.SunLongit, 42);
    EXPECT_EQ(scene.SunLatit, 42);
}

TEST(ReadParametersTest, EachBoxByTheNumberRule)
{
    ParameterTexts texts;
    // Reading ends at the comma, so 1,5 gives 1. An empty text gives 0, and a trailing space makes
    // 1.5 read as 15.
    texts.ObsLatit = "1,5";
    texts.ObsDist = "";
    texts.SunLongit = "1.5 ";
    texts.SunLatit = ".5";
    SceneState scene;
    ReadParameters(scene, texts);
    EXPECT_EQ(scene.ObsLatit, 1);
    EXPECT_EQ(scene.ObsDist, 0);
    EXPECT_EQ(scene.SunLongit, 15);
    EXPECT_EQ(scene.SunLatit, 0.5);
}

} // namespace
