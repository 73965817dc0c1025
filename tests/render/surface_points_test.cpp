#include "surface_points.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <memory>

namespace {

constexpr double kDegree = M_PI / 180;
const TPoint3D kMarker{7, 7, 7};

bool IsMarker(const TPoint3D& p)
{
    return p.x == kMarker.x && p.y == kMarker.y && p.z == kMarker.z;
}

bool IsZero(const TPoint3D& p)
{
    return p.x == 0.0 && p.y == 0.0 && p.z == 0.0;
}

// The panel's default view: the window (-1.2, 2.5, -1.2, 1.575) on 1024 x 768.
class SurfacePointsTest : public testing::Test {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    void SetUp() override { scene.SetWindow(-1.2, 2.5, -1.2, 1.575, kWidth, kHeight); }

    void viewFrom(double latitude) { scene.SetViewer(1.0, latitude, 100.0); }

    SceneState scene;
    std::unique_ptr<PixelBuffers> buffers = std::make_unique<PixelBuffers>();
};

// The globe shows as very nearly the unit disc centred at a = sin 1 cos B,
// b = 0; every hit lies on the unit sphere, on the half facing the observer.
TEST_F(SurfacePointsTest, TheGlobeIsADiscOfPointsFacingTheObserver)
{
    for (double latitude : {15.0, 60.0, 90.0, -30.0, 0.0}) {
        viewFrom(latitude);
        ComputeSurfacePoints(scene, *buffers, kWidth, kHeight);
        SCOPED_TRACE(latitude);
        const double centreA = std::sin(kDegree) * std::cos(latitude * kDegree);
        int wrong = 0;
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                const TPoint3D& p = buffers->SurfacePoints(column, row);
                const double r = std::hypot(scene.PixelToX(column) - centreA, scene.PixelToY(row));
                const bool hit = !IsZero(p);
                if ((r < 0.999 && !hit) || (r > 1.001 && hit))
                    ++wrong;
                if (hit && (std::fabs(p.x * p.x + p.y * p.y + p.z * p.z - 1) > 1e-12 || Dot(p, scene.ViewDir) <= 0))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The pixel at the disc's centre shows the observer's latitude, below the
// equator as well.
TEST_F(SurfacePointsTest, TheDiscCentreShowsTheObserverLatitude)
{
    for (double latitude : {15.0, 45.0, -15.0, -30.0, -89.0}) {
        viewFrom(latitude);
        const SurfaceHit hit = FindSurfacePoint(scene, std::sin(kDegree) * std::cos(latitude * kDegree), 0.0);
        ASSERT_TRUE(hit.hit);
        EXPECT_NEAR(std::asin(hit.point.z) / kDegree, latitude, 0.01);
    }
}

// At latitude -B the point seen at (a, b) is the mirror image, in the equator,
// of the point seen at (a, -b) from +B.
TEST_F(SurfacePointsTest, TheViewFromBelowMirrorsTheViewFromAbove)
{
    SceneState north = scene, south = scene;
    north.SetViewer(1.0, 30.0, 100.0);
    south.SetViewer(1.0, -30.0, 100.0);
    for (double a : {-0.9, -0.3, 0.0, 0.4, 0.95})
        for (double b : {-0.8, -0.2, 0.0, 0.5}) {
            const SurfaceHit up = FindSurfacePoint(north, a, -b);
            const SurfaceHit down = FindSurfacePoint(south, a, b);
            ASSERT_EQ(up.hit, down.hit);
            EXPECT_EQ(down.point.x, up.point.x);
            EXPECT_EQ(down.point.y, up.point.y);
            EXPECT_EQ(down.point.z, -up.point.z);
        }
}

// Seen along +x (longitude 0, latitude 0) the ray through (a, b) is
// (1, a, b) + t (1, 0, 0): a = 1 touches the sphere (d exactly 0), a miss.
TEST(SurfacePointTest, ATangentLineIsAMiss)
{
    SceneState scene;
    scene.SetViewer(0.0, 0.0, 100.0);
    EXPECT_FALSE(FindSurfacePoint(scene, 1.0, 0.0).hit);
    EXPECT_FALSE(FindSurfacePoint(scene, 0.0, -1.0).hit);
    EXPECT_FALSE(FindSurfacePoint(scene, 1.5, 0.0).hit);
    const SurfaceHit hit = FindSurfacePoint(scene, 0.6, 0.0);
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.point.x, 0.8, 1e-15);
    EXPECT_NEAR(hit.point.y, 0.6, 1e-15);
    EXPECT_EQ(hit.point.z, 0.0);
    EXPECT_NEAR(hit.t, -0.2, 1e-15);
}

TEST_F(SurfacePointsTest, RayTHoldsTheParameterOfTheLastHitInRowOrder)
{
    viewFrom(15);
    ComputeSurfacePoints(scene, *buffers, kWidth, kHeight);
    int lastColumn = -1, lastRow = -1;
    for (int row = 0; row < kHeight; ++row)
        for (int column = 0; column < kWidth; ++column)
            if (!IsZero(buffers->SurfacePoints(column, row))) {
                lastColumn = column;
                lastRow = row;
            }
    ASSERT_GE(lastRow, 0);
    EXPECT_EQ(scene.RayT, FindSurfacePoint(scene, scene.PixelToX(lastColumn), scene.PixelToY(lastRow)).t);
}

// A miss overwrites what an earlier pass left at the same size; a pass at
// another size takes that size, every element fresh.
TEST_F(SurfacePointsTest, TheBuffersTakeTheImageAreasSize)
{
    viewFrom(15);
    buffers->fitView(kWidth, kHeight);
    for (int column = 0; column < kWidth; ++column)
        for (int row = 0; row < kHeight; ++row)
            buffers->SurfacePoints(column, row) = kMarker;
    ComputeSurfacePoints(scene, *buffers, kWidth, kHeight);
    EXPECT_TRUE(IsZero(buffers->SurfacePoints(0, 0)));
    EXPECT_TRUE(IsZero(buffers->SurfacePoints(kWidth - 1, kHeight - 1)));
    int markers = 0;
    for (int column = 0; column < kWidth; ++column)
        for (int row = 0; row < kHeight; ++row)
            markers += IsMarker(buffers->SurfacePoints(column, row));
    EXPECT_EQ(markers, 0);

    scene.SetWindow(-1.2, 2.5, -1.2, 1.575, 300, 1000);
    ComputeSurfacePoints(scene, *buffers, 300, 1000);
    EXPECT_EQ(buffers->columns(), 300);
    EXPECT_EQ(buffers->rows(), 1000);
}

struct ViewSize {
    int width, height;
};

// A size the buffers do not take is refused before anything is written; an
// empty one writes nothing. The largest width and the largest height are taken.
TEST_F(SurfacePointsTest, ViewSizes)
{
    viewFrom(15);
    buffers->fitView(kWidth, kHeight);
    buffers->SurfacePoints(0, 0) = kMarker;
    for (ViewSize size : {ViewSize{7681, 768}, ViewSize{1024, 4321}, ViewSize{-1, 768}, ViewSize{1024, -1}})
        EXPECT_THROW(ComputeSurfacePoints(scene, *buffers, size.width, size.height), GlobeError);
    for (ViewSize size : {ViewSize{0, 768}, ViewSize{1024, 0}})
        ComputeSurfacePoints(scene, *buffers, size.width, size.height);
    EXPECT_TRUE(IsMarker(buffers->SurfacePoints(0, 0)));
    for (ViewSize size : {ViewSize{7680, 16}, ViewSize{16, 4320}}) {
        scene.SetWindow(-1.2, 2.5, -1.2, 1.575, size.width, size.height);
        EXPECT_NO_THROW(ComputeSurfacePoints(scene, *buffers, size.width, size.height));
        EXPECT_EQ(buffers->columns(), size.width);
        EXPECT_EQ(buffers->rows(), size.height);
    }
}

TEST(SurfacePointsMessageTest, AnOversizedViewIsNamedInTheMessage)
{
    SceneState scene;
    auto buffers = std::make_unique<PixelBuffers>();
    ExpectGlobeError([&] { ComputeSurfacePoints(scene, *buffers, 7681, 768); },
                     "The view image of 7681 x 768 pixels is larger than the 7680 x 4320 pixels the per-pixel "
                     "buffers take");
    ExpectGlobeError([&] { ComputeSurfacePoints(scene, *buffers, -5, 768); },
                     "The view image size -5 x 768 is not a valid size");
}

// Outside the rows the pass computes no ray meets the globe, and those rows
// are few more than the rows that show it: for observers from pole to pole
// and windows that show the globe whole, in part, enlarged, tiny or not at all.
TEST(SurfaceRows, NoRayOutsideTheRowsComputedMeetsTheGlobe)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> anyLatitude(-90, 90), anyCentre(-2.5, 2.5), anyLogSide(-3, 3);
    constexpr int kWidth = 61, kHeight = 47, kScenes = 2000;
    constexpr double kLatitudes[] = {90, -90, 0, 45, -45, 15};
    std::int64_t computed = 0, shown = 0;
    for (int i = 0; i < kScenes; ++i) {
        const double latitude = i < int(std::size(kLatitudes)) ? kLatitudes[i] : anyLatitude(random);
        const double half = std::pow(10.0, anyLogSide(random)), x = anyCentre(random), y = anyCentre(random);
        SceneState scene;
        scene.SetWindow(x - half, x + half, y - half, y - half + 2 * half * kHeight / kWidth, kWidth, kHeight);
        scene.SetViewer(1.0, latitude, 100.0);
        const std::optional<OrdinarySurface> surface = OrdinarySurface::ForScene(scene, kWidth, kHeight);
        ASSERT_TRUE(surface);
        for (int column = 0; column < kWidth; ++column) {
            const RowSpan may = surface->rowsThatMayHit(column);
            computed += may.bottom - may.top;
            for (int row = 0; row < kHeight; ++row) {
                const bool hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row)).hit;
                shown += hit;
                ASSERT_TRUE(!hit || (row >= may.top && row < may.bottom))
                    << "latitude " << latitude << ", window " << x << ", " << y << " +- " << half << ", pixel "
                    << column << ", " << row;
            }
        }
    }
    EXPECT_LT(computed, shown + 6 * kWidth * kScenes);
    EXPECT_GT(shown, kWidth * kHeight * kScenes / 20);
}

// Buffers that cannot be had at a new size leave none at all, so that no
// frame reads past them, and the error names the size.
[[noreturn]] void FitWithLittleMemory()
{
    const rlimit limit{400u << 20, 400u << 20};
    setrlimit(RLIMIT_AS, &limit);
    auto buffers = std::make_unique<PixelBuffers>();
    buffers->fitView(1024, 768);
    try {
        buffers->fitView(7680, 4320);
    } catch (const GlobeError& error) {
        std::fputs(error.what(), stderr);
        std::exit(buffers->columns() == 0 && buffers->rows() == 0 && buffers->grids().LandLight.columns() == 0 ? 0 : 2);
    }
    std::exit(1);
}

TEST(PixelBuffersMemory, BuffersThatCannotBeHadLeaveNoneAndNameTheSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    EXPECT_EXIT(FitWithLittleMemory(), testing::ExitedWithCode(0),
                "There is not enough memory for a view of 7680 x 4320 pixels");
}

// A window so large that the ray arithmetic leaves the double range.
TEST_F(SurfacePointsTest, AHugeWindowRaisesOverflow)
{
    viewFrom(15);
    scene.SetWindow(-1e300, 1e300, -1e300, 1e300, 4, 4);
    ExpectGlobeError([&] { ComputeSurfacePoints(scene, *buffers, 4, 4); }, kFloatOverflow);
    ExpectGlobeError([&] { FindSurfacePoint(scene, 1e200, 1e200); }, kFloatOverflow);
}

} // namespace
