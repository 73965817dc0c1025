/*
 * Checks the mapping between the scene's window and the pixels of the view image. SetWindow turns
 * the window edges and the image size into scales and shifts, and PixelToX and PixelToY use these
 * to turn a pixel back into a window coordinate. The fixture sets the default window before each
 * of its tests, and some then replace it.
 */
#include "scene_state.h"
#include "top_edge.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneStateTest, EveryFieldIsZeroAtCreation)
{
    const SceneState s;
    EXPECT_EQ(s.PixR + s.PixG + s.PixB, 0);
    for (double field : {s.ObsLongit, s.ObsLatit, s.SunLongit, s.SunLatit, s.ObsDist, s.ScaleX, s.ScaleY, s.ShiftX,
                         s.ShiftY, s.ProjXy, s.ProjZy, s.X1, s.X2, s.Y1, s.Y2, s.RayT})
        EXPECT_EQ(field, 0.0);
    for (const TPoint3D& p : {s.SunDir, s.ViewDir}) {
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.z, 0.0);
    }
}

// The panel's default window on the 1024 x 768 view image.
class DefaultWindowTest : public testing::Test {
protected:
    void SetUp() override { scene.SetWindow(-1.2, 2.5, -1.2, 1.57, 1024, 768); }
    SceneState scene;
};

TEST_F(DefaultWindowTest, ScalesAndShifts)
{
    // A scale is pixels per window unit: 1024 / 3.7 = 276.757 across and 768 / 2.77 = 277.256
    // down. The shifts are the pixel position of the window's origin: 1.2 * 276.757 = 332.108 and
    // 1.57 * 277.256 = 435.292.
    EXPECT_NEAR(scene.ScaleX, 276.7567568, 5e-8);
    EXPECT_NEAR(scene.ScaleY, 277.2563177, 5e-8);
    EXPECT_NEAR(scene.ShiftX, 332.1081081, 5e-8);
    EXPECT_NEAR(scene.ShiftY, 435.2924188, 5e-8);
}

struct PixelCase {
    int pixel;
    double expected;
};

// Pixels map to their top-left corners: column 0 is X1 and column W is X2,
// row 0 is Y2 and row H is Y1.
TEST_F(DefaultWindowTest, PixelToXAndPixelToY)
{
    const PixelCase columns[] = {{0, -1.2}, {512, 0.65}, {1024, 2.5}};
    for (const PixelCase& c : columns)
        EXPECT_NEAR(scene.PixelToX(c.pixel), c.expected, 1e-13) << "column " << c.pixel;
    const PixelCase rows[] = {{0, 1.57}, {384, 0.185}, {768, -1.2}};
    for (const PixelCase& c : rows)
        EXPECT_NEAR(scene.PixelToY(c.pixel), c.expected, 1e-13) << "row " << c.pixel;
    EXPECT_EQ(scene.PixelToX(0), -1.2);
}

TEST_F(DefaultWindowTest, TheComputedTopEdgeMakesTheScalesEqual)
{
    // The computed edge is about -1.2 + 3.7 * 768 / 1024 = 1.575, not the default 1.57. The scales
    // must then match exactly, not just within a tolerance.
    scene.SetWindow(-1.2, 2.5, -1.2, ComputeY2(-1.2, 2.5, -1.2, 1024, 768), 1024, 768);
    EXPECT_EQ(scene.ScaleX, scene.ScaleY);
}

TEST_F(DefaultWindowTest, AMirroredWindowIsAccepted)
{
    // Swapped edges give negative sizes and so negative scales, yet column 0 still maps to X1 and
    // row 0 to Y2.
    scene.SetWindow(2.5, -1.2, 1.57, -1.2, 1024, 768);
    EXPECT_LT(scene.ScaleX, 0.0);
    EXPECT_LT(scene.ScaleY, 0.0);
    EXPECT_NEAR(scene.PixelToX(0), 2.5, 1e-13);
    EXPECT_NEAR(scene.PixelToY(0), -1.2, 1e-13);
}

struct FailingWindow {
    double x1, x2, y1, y2;
    const char* message;
};

// A failing window changes none of the four fields.
TEST_F(DefaultWindowTest, ZeroSizeOrOverflowingWindowsFailAndKeepTheFields)
{
    // Equal edges divide by zero; an extent of 1e-320 makes the scale about 1e323, beyond a
    // double. Two cases fail only in y, so they would show an x scale stored too early.
    const FailingWindow windows[] = {
        {1.0, 1.0, -1.2, 1.57, kDivisionByZero},
        {-1.2, 2.5, 0.5, 0.5, kDivisionByZero},
        {0.0, 1e-320, -1.2, 1.57, kFloatOverflow},
        {-1.2, 2.5, 1e-320, 0.0, kFloatOverflow},
    };
    const SceneState before = scene;
    for (const FailingWindow& w : windows) {
        ExpectGlobeError([&] { scene.SetWindow(w.x1, w.x2, w.y1, w.y2, 1024, 768); }, w.message);
        EXPECT_EQ(scene.ScaleX, before.ScaleX);
        EXPECT_EQ(scene.ScaleY, before.ScaleY);
        EXPECT_EQ(scene.ShiftX, before.ShiftX);
        EXPECT_EQ(scene.ShiftY, before.ShiftY);
    }
}

// X2 - X1 = 3e308 lies beyond the double range but is held in extended.
TEST(SceneWindowTest, AWindowWiderThanTheDoubleRangeStillMaps)
{
    SceneState scene;
    scene.SetWindow(-1.5e308, 1.5e308, -1.5e308, 1.5e308, 1024, 1024);
    constexpr double kClose = 1.5e308 * 1e-14;
    EXPECT_NEAR(scene.PixelToX(0), -1.5e308, kClose);
    EXPECT_NEAR(scene.PixelToX(1024), 1.5e308, kClose);
    EXPECT_NEAR(scene.PixelToY(0), 1.5e308, kClose);
    // Column 1300 would map to -1.5e308 + 1300 / 1024 * 3e308, about 2.3e308, which no double
    // holds.
    ExpectGlobeError([&] { scene.PixelToX(1300); }, kFloatOverflow);
    ExpectGlobeError([&] { scene.PixelToY(-300); }, kFloatOverflow);
}

} // namespace
