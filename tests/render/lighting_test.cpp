/*
 * Checks the land and sea light factors at three levels: from a cosine alone, from a surface point
 * with a sun direction, and over a whole pixel grid. The first level is held against tabulated
 * numbers. LightFactorsForCosine then supplies many of the expected values for LightFactorsAt and
 * ComputeLighting, so a failure in the cosine tests makes the later ones unreliable too.
 */
#include "lighting.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct LightCase {
    double c;
    float land, sea;
};

// Six significant digits.
TEST(LightFactorsTest, FactorsForChosenCosines)
{
    // The rows crowd toward 1 because the sea factor is steep there: it falls from 15.75 to
    // 5.95842 by 0.999, while land loses less than 0.002.
    const LightCase cases[] = {
        {1.0, 1.15f, 15.75f},        {0.9999, 1.14983f, 14.1651f}, {0.999, 1.14828f, 5.95842f},
        {0.99, 1.13279f, 1.72824f},  {0.5, 0.406586f, 0.735784f},  {0.2, 0.102859f, 0.234059f},
        {0.1, 0.0363662f, 0.0984097f},
    };
    for (const LightCase& c : cases) {
        const LightFactors factors = LightFactorsForCosine(c.c);
        SCOPED_TRACE(c.c);
        // The tolerance scales with the expected value, so the small factors are held as tightly
        // as the large ones: about 1.8e-7 for 0.0363662.
        EXPECT_NEAR(factors.land, c.land, 5e-6 * c.land);
        EXPECT_NEAR(factors.sea, c.sea, 5e-6 * c.sea);
    }
}

// Exactly overhead: 1.15 and 9 * 1.75. A cosine above 1, which rounding can
// give for a point right under the sun, counts as 1.
TEST(LightFactorsTest, UnderTheSun)
{
    for (double c : {1.0, 1.0 + std::numeric_limits<double>::epsilon(), 1.5}) {
        const LightFactors factors = LightFactorsForCosine(c);
        EXPECT_EQ(factors.land, 1.15f) << c;
        EXPECT_EQ(factors.sea, 15.75f) << c;
    }
}

// Every cosine up to 0.1, the night side included, gets the faint floor light.
TEST(LightFactorsTest, TheNightSideKeepsTheFloor)
{
    const LightFactors floor = LightFactorsForCosine(0.1);
    for (double c : {0.09, 0.0, -0.5, -1.0}) {
        const LightFactors factors = LightFactorsForCosine(c);
        EXPECT_EQ(factors.land, floor.land) << c;
        EXPECT_EQ(factors.sea, floor.sea) << c;
    }
}

struct GlintCase {
    double theta;
    float sea, tolerance;
};

// The glint is a narrow peak around the point under the sun.
TEST(LightFactorsTest, SeaGlintNearThePointUnderTheSun)
{
    const GlintCase cases[] = {{0.02, 12.76f, 0.005f}, {0.05, 4.866f, 0.0005f}, {0.1, 1.774f, 0.0005f}};
    for (const GlintCase& c : cases) {
        const LightFactors factors = LightFactorsForCosine(std::cos(c.theta));
        SCOPED_TRACE(c.theta);
        EXPECT_NEAR(factors.sea, c.sea, c.tolerance);
        EXPECT_GT(factors.land, 1.14f);
    }
}

TEST(LightFactorsTest, AtASurfacePoint)
{
    const TPoint3D sun{0.6, 0.8, 0.0};
    // The origin is no point of the unit sphere; it stands for a pixel without globe and gives
    // 1000 for both factors.
    const LightFactors none = LightFactorsAt({0, 0, 0}, sun);
    EXPECT_EQ(none.land, 1000.0f);
    EXPECT_EQ(none.sea, 1000.0f);
    // The cosine is the dot product 0.6 * 0 + 0.8 * 0.6 + 0 * 0.8 = 0.48.
    const LightFactors half = LightFactorsAt({0.0, 0.6, 0.8}, sun);
    EXPECT_NEAR(half.land, LightFactorsForCosine(0.48).land, 1e-6f);
    EXPECT_NEAR(half.sea, LightFactorsForCosine(0.48).sea, 1e-6f);
    // The sun direction itself, wherever its cosine with itself rounds to.
    for (const TPoint3D& p : {sun, TPoint3D{0.63924, 0.73537, 0.22495}, TPoint3D{0.1, 0.2, 0.97467943448}}) {
        const LightFactors overhead = LightFactorsAt(p, p);
        EXPECT_NEAR(overhead.land, 1.15f, 1e-6f);
        EXPECT_NEAR(overhead.sea, 15.75f, 1e-4f);
    }
}

class ComputeLightingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With the sun along x, a point's cosine is its x: 1, 0 and -1 for the three set below.
        // Pixel (1, 1) stays unset and must read as no globe.
        scene.SunDir = {1, 0, 0};
        buffers->fitView(2, 2);
        buffers->SurfacePoints(0, 0) = {1, 0, 0};
        buffers->SurfacePoints(1, 0) = {0.0, 0.6, 0.8};
        buffers->SurfacePoints(0, 1) = {-1, 0, 0};
    }

    SceneState scene;
    // Made anew for each test, so the light values start at zero, which the test of refused views
    // relies on.
    std::unique_ptr<PixelBuffers> buffers = std::make_unique<PixelBuffers>();
};

// A 2 x 2 view: overhead, on the day-night line, night side, no globe.
TEST_F(ComputeLightingTest, FillsTheImageArea)
{
    ComputeLighting(scene, *buffers, 2, 2);
    EXPECT_EQ(buffers->LandLight(0, 0), 1.15f);
    EXPECT_EQ(buffers->SeaLight(0, 0), 15.75f);
    // Cosines 0 and -1 both lie below 0.1, so both pixels get the floor light.
    EXPECT_EQ(buffers->LandLight(1, 0), LightFactorsForCosine(0.1).land);
    EXPECT_EQ(buffers->SeaLight(0, 1), LightFactorsForCosine(0.1).sea);
    EXPECT_EQ(buffers->LandLight(1, 1), 1000.0f);
    EXPECT_EQ(buffers->SeaLight(1, 1), 1000.0f);
}

TEST_F(ComputeLightingTest, RefusedOrEmptyViewsWriteNothing)
{
    EXPECT_THROW(ComputeLighting(scene, *buffers, 7681, 2), GlobeError);
    EXPECT_THROW(ComputeLighting(scene, *buffers, 2, 4321), GlobeError);
    EXPECT_THROW(ComputeLighting(scene, *buffers, -2, 2), GlobeError);
    // An empty extent is no error: the call returns without throwing.
    ComputeLighting(scene, *buffers, 0, 2);
    ComputeLighting(scene, *buffers, 2, 0);
    // Zero proves nothing was written, since this overhead pixel would otherwise hold 1.15 and
    // 15.75.
    EXPECT_EQ(buffers->LandLight(0, 0), 0.0f);
    EXPECT_EQ(buffers->SeaLight(0, 0), 0.0f);
}

} // namespace
