#include "tex_coords.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kMapWidth = 1000;
constexpr int kMapHeight = 500;

// The point of longitude lambda and latitude beta on the unit sphere.
TPoint3D SpherePoint(double lambda, double beta)
{
    return {std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
}

struct TexelCase {
    double lambda, beta;
    int u, v;
};

// W = 1000, H = 500. West of longitude 0 the column wraps to W + u - 1:
// -47 becomes 952, -1 becomes 998; within 2 pi / W of 0 it is 0 on both sides.
TEST(TexCoordAtTest, ColumnsAndRows)
{
    const TexelCase cases[] = {
        {-0.3, M_PI / 6, 952, 166},  {2.5, M_PI / 6, 397, 166},     {-0.005, M_PI / 6, 0, 166},
        {0.005, -M_PI / 6, 0, 333},  {4.0, -1.0, 636, 409},         {-1.2, 0.3, 809, 202},
        {-0.007, 0.0001, 998, 249},
    };
    for (const TexelCase& c : cases) {
        const TTexCoord texel = TexCoordAt(SpherePoint(c.lambda, c.beta), kMapWidth, kMapHeight);
        SCOPED_TRACE(c.lambda);
        EXPECT_EQ(texel.u, c.u);
        EXPECT_EQ(texel.v, c.v);
    }
}

TEST(TexCoordAtTest, APointWithXZeroIsMarkedAsNoGlobe)
{
    for (const TPoint3D& p : {TPoint3D{0, 1, 0}, TPoint3D{0, 0, 0}, TPoint3D{-0.0, -0.6, 0.8}}) {
        const TTexCoord texel = TexCoordAt(p, kMapWidth, kMapHeight);
        EXPECT_EQ(texel.u, -5000);
        EXPECT_EQ(texel.v, -5000);
    }
}

// Column W - 1 is never produced; for x < 0 (longitudes pi/2..3pi/2) no wrap
// is needed. Swept on the 1000-wide map and on an 8-wide one.
TEST(TexCoordAtTest, ColumnsStayWithinZeroToWidthLessTwo)
{
    for (int width : {kMapWidth, 8}) {
        for (double lambda = -M_PI / 2 + 1e-9; lambda < 3 * M_PI / 2; lambda += 0.001) {
            const TPoint3D p = SpherePoint(lambda, 0.2);
            if (p.x == 0.0)
                continue;
            const int u = TexCoordAt(p, width, kMapHeight).u;
            ASSERT_GE(u, 0) << lambda;
            ASSERT_LE(u, width - 2) << lambda;
            if (p.x < 0.0) {
                ASSERT_GE(u, width / 4) << lambda;
            }
        }
    }
}

// A point within pi/H of a pole lies in the first or last row; a point
// exactly at a pole, or past it by rounding, too.
TEST(TexCoordAtTest, RowsNearAndAtThePoles)
{
    const double nearPole = M_PI / 2 - 0.5 * M_PI / kMapHeight;
    EXPECT_EQ(TexCoordAt(SpherePoint(0.3, nearPole), kMapWidth, kMapHeight).v, 0);
    EXPECT_EQ(TexCoordAt(SpherePoint(0.3, -nearPole), kMapWidth, kMapHeight).v, kMapHeight - 1);
    const double overOne = std::nextafter(1.0, 2.0);
    const struct {
        double z;
        int v;
    } poles[] = {{1.0, 0}, {overOne, 0}, {-1.0, kMapHeight - 1}, {-overOne, kMapHeight - 1}};
    for (const auto& pole : poles) {
        const TTexCoord texel = TexCoordAt({1e-17, -1e-17, pole.z}, kMapWidth, kMapHeight);
        EXPECT_EQ(texel.v, pole.v) << pole.z;
        EXPECT_GE(texel.u, 0);
        EXPECT_LE(texel.u, kMapWidth - 2);
    }
}

class ComputeTexCoordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        buffers->fitView(2, 2);
        buffers->SurfacePoints(0, 0) = SpherePoint(-0.3, M_PI / 6);
        buffers->SurfacePoints(1, 0) = SpherePoint(4.0, -1.0);
        buffers->writeTexCoords()(1, 1) = {7, 7};
    }

    std::unique_ptr<PixelBuffers> buffers = std::make_unique<PixelBuffers>();
};

TEST_F(ComputeTexCoordsTest, FillsTheImageArea)
{
    ComputeTexCoords(*buffers, 2, 2, kMapWidth, kMapHeight);
    EXPECT_EQ(buffers->TexCoords(0, 0).u, 952);
    EXPECT_EQ(buffers->TexCoords(1, 0).v, 409);
    EXPECT_EQ(buffers->TexCoords(1, 1).u, -5000);
}

TEST_F(ComputeTexCoordsTest, RefusedOrEmptyViewsAndEmptyMapsWriteNothing)
{
    EXPECT_THROW(ComputeTexCoords(*buffers, 7681, 2, kMapWidth, kMapHeight), GlobeError);
    EXPECT_THROW(ComputeTexCoords(*buffers, 2, -1, kMapWidth, kMapHeight), GlobeError);
    ExpectGlobeError([&] { ComputeTexCoords(*buffers, 2, 2, 0, kMapHeight); },
                     "The day map of 0 x 500 pixels has no texel to show");
    EXPECT_THROW(ComputeTexCoords(*buffers, 2, 2, kMapWidth, 0), GlobeError);
    ComputeTexCoords(*buffers, 0, 2, kMapWidth, kMapHeight);
    EXPECT_EQ(buffers->TexCoords(1, 1).u, 7);
}

} // namespace
