// A vertical drag keeps the point grabbed under the pointer: grabbed at
// several places of the default view, dragged up and down, the boxes written
// as the hand writes them, the new view shows the point within a pixel of
// the pointer; beyond what the latitudes allow, the tilt stops at the pole.

#include "box_gestures.h"
#include "grabbed_tilt.h"
#include "number_text.h"
#include "read_parameters.h"
#include "surface_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

SceneState SceneOf(const ParameterTexts& texts)
{
    SceneState scene;
    ReadScene(scene, texts, kWidth, kHeight);
    return scene;
}

// The row of the pixels of `column`, near `row`, whose globe point lies
// nearest `point`: where the view shows it.
int RowShowing(const SceneState& scene, const TPoint3D& point, int column, int row)
{
    int nearest = -1;
    double nearestDistance = INFINITY;
    for (int r = row - 8; r <= row + 8; ++r) {
        const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(r));
        if (!hit.hit)
            continue;
        const double distance = std::hypot(hit.point.x - point.x, hit.point.y - point.y, hit.point.z - point.z);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = r;
        }
    }
    return nearest;
}

// The boxes after a drag from (x, fromY) to (x, toY), as the hand writes them.
ParameterTexts Dragged(const ParameterTexts& texts, const SceneState& scene, const TPoint3D& grabbed, int toY)
{
    const double latitude = LatitudeShowingAt(scene, grabbed, scene.PixelToY(toY));
    return Tilted(texts, (ReadNumber(texts.ObsLatit) - latitude) * std::numbers::pi / 180.0);
}

TEST(GrabbedTilt, ThePointGrabbedStaysUnderThePointer)
{
    struct Case {
        int x, fromY, toY;
        const char* latitude; // where the view starts
    };
    // The globe of the default view spans about columns 57 .. 610 and rows
    // 160 .. 712 (centre 337, 435): grabbed at its centre, above and below
    // it, off to either side, near its rim; dragged by a few pixels and by
    // a hundred and more.
    const Case cases[] = {
        {337, 435, 415, "15"}, {337, 435, 480, "15"}, {337, 300, 250, "15"}, {337, 300, 420, "15"},
        {337, 600, 520, "15"}, {337, 600, 650, "15"}, {150, 435, 395, "15"}, {520, 500, 380, "15"},
        {200, 250, 300, "15"}, {480, 650, 600, "15"}, {337, 435, 436, "15"}, {337, 435, 560, "45"},
        {250, 350, 330, "70"}, {337, 200, 260, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.fromY << ") to row " << c.toY << " from latitude "
                                        << c.latitude);
        ParameterTexts texts;
        texts.ObsLatit = c.latitude;
        const SceneState before = SceneOf(texts);
        const SurfaceHit grabbed = FindSurfacePoint(before, before.PixelToX(c.x), before.PixelToY(c.fromY));
        ASSERT_TRUE(grabbed.hit);
        ASSERT_NEAR(RowShowing(before, grabbed.point, c.x, c.fromY), c.fromY, 1);

        const ParameterTexts after = Dragged(texts, before, grabbed.point, c.toY);
        const std::size_t point = after.ObsLatit.find('.');
        EXPECT_TRUE(point == std::string::npos || after.ObsLatit.size() - point - 1 <= 2) << after.ObsLatit;
        EXPECT_NEAR(RowShowing(SceneOf(after), grabbed.point, c.x, c.toY), c.toY, 1) << "latitude " << after.ObsLatit;
        EXPECT_EQ(after.X1, texts.X1);
    }
}

// Dragged down ever further, the point grabbed above the centre brings the
// latitude to the pole and no further; dragged up past the rim of what it
// can reach, the latitude stays within the range as well.
TEST(GrabbedTilt, StopsWhereTheLatitudesEnd)
{
    ParameterTexts texts;
    const SceneState scene = SceneOf(texts);
    const SurfaceHit grabbed = FindSurfacePoint(scene, scene.PixelToX(337), scene.PixelToY(300));
    ASSERT_TRUE(grabbed.hit);
    EXPECT_EQ(Dragged(texts, scene, grabbed.point, 2000).ObsLatit, "90");
    const double up = ReadNumber(Dragged(texts, scene, grabbed.point, -2000).ObsLatit);
    EXPECT_GE(up, -90.0);
    EXPECT_LE(up, 90.0);
}

} // namespace
