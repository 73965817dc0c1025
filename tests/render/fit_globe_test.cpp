#include "box_gestures.h"
#include "globe_extent.h"
#include "read_parameters.h"
#include "surface_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr double kDegree = M_PI / 180;

SceneState ViewFrom(double latitude)
{
    SceneState scene;
    scene.SetViewer(1.0, latitude, 100.0);
    return scene;
}

ParameterTexts FromLatitude(std::string latitude)
{
    ParameterTexts texts;
    texts.ObsLatit = std::move(latitude);
    return texts;
}

bool Hits(const SceneState& scene, double a, double b) { return FindSurfacePoint(scene, a, b).hit; }

// The extent is that of the surface-point test itself: every hit of a fine
// sweep lies inside it, and hits come within a step of each of its edges.
// Below the equator the globe is seen from below, still a round disc.
TEST(GlobeExtent, HoldsEveryHitOfTheSurfacePointTestAndNoMore)
{
    constexpr double kStep = 1.0 / 512;
    constexpr double kRounding = 1e-12; // a hit exactly on the edge, where d is a rounding above 0
    constexpr double kSweepStart = -1.5 + 0.37 * kStep; // no grid line on a round edge
    for (const double latitude : {90.0, 45.0, 15.0, 1e-3, 0.0, -15.0, -35.0, -90.0}) {
        const SceneState scene = ViewFrom(latitude);
        const auto extent = GlobeExtent(scene);
        ASSERT_TRUE(extent) << latitude;
        PlaneBox hits{1e9, -1e9, 1e9, -1e9};
        for (double a = kSweepStart; a <= 1.5; a += kStep)
            for (double b = kSweepStart; b <= 1.5; b += kStep)
                if (Hits(scene, a, b))
                    hits = {std::min(hits.left, a), std::max(hits.right, a), std::min(hits.bottom, b),
                            std::max(hits.top, b)};
        EXPECT_GT(hits.left, extent->left - kRounding) << latitude;
        EXPECT_LT(hits.right, extent->right + kRounding) << latitude;
        EXPECT_GT(hits.bottom, extent->bottom - kRounding) << latitude;
        EXPECT_LT(hits.top, extent->top + kRounding) << latitude;
        EXPECT_LT(hits.left - extent->left, kStep) << latitude;
        EXPECT_LT(extent->right - hits.right, kStep) << latitude;
        EXPECT_LT(hits.bottom - extent->bottom, kStep) << latitude;
        EXPECT_LT(extent->top - hits.top, kStep) << latitude;
    }
}

// The unit disc centred at a = sin 1 deg cos B: on the equator exactly 2 wide
// and 2 / cos 1 deg high, at the pole the other way round; just inside an
// edge is a hit, just outside a miss.
TEST(GlobeExtent, IsTheDiscCentredBesideTheOriginWithItsEdgesExact)
{
    struct Case {
        double latitude, left, right, bottom, top;
    };
    const double s = std::sin(kDegree), c = std::cos(kDegree);
    for (const Case k : {Case{0, s - 1, s + 1, -1 / c, 1 / c}, Case{90, -1 / c, 1 / c, -1, 1},
                         Case{15, -0.983152, 1.016868, -1.000066, 1.000218}}) {
        const SceneState scene = ViewFrom(k.latitude);
        const auto extent = GlobeExtent(scene);
        ASSERT_TRUE(extent);
        EXPECT_NEAR(extent->left, k.left, 1e-6) << k.latitude;
        EXPECT_NEAR(extent->right, k.right, 1e-6) << k.latitude;
        EXPECT_NEAR(extent->bottom, k.bottom, 1e-6) << k.latitude;
        EXPECT_NEAR(extent->top, k.top, 1e-6) << k.latitude;
    }
    const SceneState scene = ViewFrom(15);
    const PlaneBox extent = *GlobeExtent(scene);
    const double middleB = (extent.bottom + extent.top) / 2, middleA = (extent.left + extent.right) / 2;
    EXPECT_TRUE(Hits(scene, extent.right - 1e-6, middleB));
    EXPECT_FALSE(Hits(scene, extent.right + 1e-9, middleB));
    EXPECT_TRUE(Hits(scene, middleA, extent.top - 1e-6));
    EXPECT_FALSE(Hits(scene, middleA, extent.top + 1e-9));
}

TEST(GlobeExtent, NothingForAViewerThatIsNoNumber)
{
    SceneState scene;
    EXPECT_FALSE(GlobeExtent(scene)) << "no viewer set up: every ray starts at the origin along nothing";
    scene.ViewDir = {NAN, 0, 1};
    EXPECT_FALSE(GlobeExtent(scene));
}

// The pixels that show the globe, as the surface-point pass finds them, after
// a Start with the fitted boxes.
struct GlobePixels {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1; // inclusive

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

GlobePixels PixelsShowingTheGlobe(const ParameterTexts& texts, int width, int height)
{
    SceneState scene;
    ReadScene(scene, texts, width, height);
    GlobePixels pixels;
    for (int row = 0; row < height; ++row) {
        const double b = scene.PixelToY(row);
        for (int column = 0; column < width; ++column)
            if (Hits(scene, scene.PixelToX(column), b)) {
                pixels.left = std::min(pixels.left, column);
                pixels.right = std::max(pixels.right, column);
                pixels.top = std::min(pixels.top, row);
                pixels.bottom = std::max(pixels.bottom, row);
            }
    }
    return pixels;
}

// In every view, wide, square, tall or tiny, and from every latitude, the
// globe's pixels are centred within a pixel, whole in the view, and fill 90 %
// of its height (of its width, in a view narrower than the globe) within a
// pixel and a half; the top edge is the one the rule gives the written edges.
TEST(Fitted, CentresTheGlobeAndFillsNinetyPercentOfTheView)
{
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1024, 768}, Size{1920, 1080}, Size{3840, 2160}, Size{16, 16}, Size{721, 1000}})
        for (const char* latitude : {"90", "15", "0", "-35"}) {
            const ParameterTexts fitted = Fitted(FromLatitude(latitude), size.width, size.height);
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " from latitude " << latitude);
            EXPECT_EQ(fitted.Y2, Reshaped(fitted, size.width, size.height).Y2);
            const GlobePixels globe = PixelsShowingTheGlobe(fitted, size.width, size.height);
            EXPECT_NEAR(globe.left + globe.width() / 2.0, size.width / 2.0, 1.0);
            EXPECT_NEAR(globe.top + globe.height() / 2.0, size.height / 2.0, 1.0);
            const double wanted = 0.9 * std::min(size.height, size.width * globe.height() / globe.width());
            EXPECT_NEAR(globe.height(), wanted, 1.5);
            EXPECT_GT(globe.left, 0);
            EXPECT_LT(globe.right, size.width - 1);
            EXPECT_GT(globe.top, 0);
            EXPECT_LT(globe.bottom, size.height - 1);
        }
}

// Written as a zoom writes its edges: four significant digits, the texts of
// the other boxes kept.
TEST(Fitted, WritesTheEdgesAsAZoomDoes)
{
    ParameterTexts texts;
    texts.SunLatit = "-7";
    const ParameterTexts fitted = Fitted(texts, 1024, 768);
    EXPECT_EQ(fitted.X1, "-1.463");
    EXPECT_EQ(fitted.X2, "1.5");
    EXPECT_EQ(fitted.Y1, "-1.113");
    EXPECT_EQ(fitted.Y2, "1.109");
    EXPECT_EQ(fitted.ObsLatit, "15");
    EXPECT_EQ(fitted.SunLatit, "-7");
    EXPECT_EQ(fitted.ObsDist, texts.ObsDist);
}

// A view of no size, or boxes a Start would refuse, leave the texts as they
// are; a latitude that is no number is read as the Start reads it (as 0).
TEST(Fitted, LeavesTheTextsWhereThereIsNothingToFit)
{
    const ParameterTexts defaults;
    for (const auto& [width, height] : {std::pair{0, 768}, std::pair{1024, 0}, std::pair{-5, 10}, std::pair{0, 0}}) {
        const ParameterTexts fitted = Fitted(defaults, width, height);
        EXPECT_EQ(fitted.X1, defaults.X1) << width << " x " << height;
        EXPECT_EQ(fitted.Y2, defaults.Y2) << width << " x " << height;
    }
    for (const char* latitude : {"1e999", "-1e400"}) {
        const ParameterTexts texts = FromLatitude(latitude);
        const ParameterTexts fitted = Fitted(texts, 1024, 768);
        EXPECT_EQ(fitted.X1, texts.X1) << latitude;
        EXPECT_EQ(fitted.Y1, texts.Y1) << latitude;
    }
    const ParameterTexts zero = FromLatitude("0");
    EXPECT_EQ(Fitted(FromLatitude("north"), 1024, 768).X1, Fitted(zero, 1024, 768).X1);
    EXPECT_NE(Fitted(zero, 1024, 768).X1, defaults.X1);
}

} // namespace
