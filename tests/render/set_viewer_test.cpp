#include "scene_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected values to ten significant digits, as the tolerances say.
struct ViewerCase {
    double latitude;
    TPoint3D viewDir;
    double projXy, projZy;
    double tolerance;
};

// Longitude 1 degree, as the program always uses. Below the equator the view
// is the true one from below: ProjXy turns positive, the up component of the
// x axis there.
TEST(SetViewerTest, ViewDirectionAndProjectedAxes)
{
    const ViewerCase cases[] = {
        {15, {0.9657787111, 0.01685773011, 0.2588190451}, -0.2587796257, 0.9659258263, 5e-11},
        {45, {0.7069990854, 0.01234071494, 0.7071067812}, -0.7069990854, 0.7071067812, 5e-11},
        {89, {0.01744974835, 0.0003045864905, 0.9998476952}, -0.9996954135, 0.01745240644, 5e-11},
        {-30, {0.8658935039, 0.01511422733, -0.5}, 0.4999238476, 0.8660254038, 5e-11},
        {0, {0.9998476952, 0.01745240644, 0.0}, 0.0, 1.0, 5e-11},
    };
    for (const ViewerCase& c : cases) {
        SceneState scene;
        scene.SetViewer(1.0, c.latitude, 100.0);
        SCOPED_TRACE(c.latitude);
        EXPECT_NEAR(scene.ViewDir.x, c.viewDir.x, c.tolerance);
        EXPECT_NEAR(scene.ViewDir.y, c.viewDir.y, c.tolerance);
        EXPECT_NEAR(scene.ViewDir.z, c.viewDir.z, c.tolerance);
        EXPECT_NEAR(scene.ProjXy, c.projXy, c.tolerance);
        EXPECT_NEAR(scene.ProjZy, c.projZy, c.tolerance);
    }
}

// cos B is about 6.1e-17 there, not 0, so the construction still holds.
TEST(SetViewerTest, LatitudeNinety)
{
    SceneState scene;
    scene.SetViewer(1.0, 90.0, 100.0);
    EXPECT_NEAR(scene.ViewDir.x, 6.1e-17, 0.05e-17);
    EXPECT_NEAR(scene.ViewDir.y, 1.1e-18, 0.05e-18);
    EXPECT_EQ(scene.ViewDir.z, 1.0);
    EXPECT_NEAR(scene.ProjXy, -std::cos(M_PI / 180), 5e-11);
    EXPECT_NEAR(scene.ProjZy, 6.1e-17, 0.05e-17);
}

// On the equator the tangent plane never meets the z axis; the axes take
// their limits. Latitudes so small that 1/ViewDir.z leaves the double range
// take them as well, with ProjXy = -sin B cos v keeping its sign.
TEST(SetViewerTest, OnAndNearTheEquatorTheAxesTakeTheirLimits)
{
    for (double latitude : {0.0, -0.0, 1e-310, -1e-310}) {
        SceneState scene;
        scene.SetViewer(1.0, latitude, 100.0);
        SCOPED_TRACE(latitude);
        EXPECT_EQ(scene.ProjZy, 1.0);
        EXPECT_LE(std::fabs(scene.ProjXy), 1e-310);
        EXPECT_TRUE(latitude == 0.0 || std::signbit(scene.ProjXy) != std::signbit(latitude));
    }
    SceneState scene;
    scene.SetViewer(1.0, 1e-300, 100.0);
    EXPECT_NEAR(scene.ProjXy, -1e-300 * M_PI / 180 * std::cos(M_PI / 180), 1e-310);
}

// The view from latitude -B is the view from +B mirrored in the equator.
TEST(SetViewerTest, ANegativeLatitudeMirrorsThePositiveOne)
{
    for (double latitude : {15.0, 30.0, 60.0, 90.0}) {
        SceneState north, south;
        north.SetViewer(1.0, latitude, 100.0);
        south.SetViewer(1.0, -latitude, 100.0);
        SCOPED_TRACE(latitude);
        EXPECT_EQ(south.ViewDir.x, north.ViewDir.x);
        EXPECT_EQ(south.ViewDir.y, north.ViewDir.y);
        EXPECT_EQ(south.ViewDir.z, -north.ViewDir.z);
        EXPECT_EQ(south.ProjXy, -north.ProjXy);
        EXPECT_EQ(south.ProjZy, north.ProjZy);
    }
}

struct SunCase {
    double longitude, latitude;
    TPoint3D sunDir;
    double tolerance;
};

TEST(SunDirectionTest, SunDirFromLongitudeAndLatitude)
{
    const SunCase cases[] = {
        {0, 0, {1, 0, 0}, 0.0},
        {49, 13, {0.63924, 0.73537, 0.22495}, 5e-6},
        {49, 90, {0.0, 0.0, 1.0}, 1e-16},
    };
    for (const SunCase& c : cases) {
        SceneState scene;
        scene.SunLongit = c.longitude;
        scene.SunLatit = c.latitude;
        scene.SetSunDirection();
        SCOPED_TRACE(c.latitude);
        EXPECT_NEAR(scene.SunDir.x, c.sunDir.x, c.tolerance);
        EXPECT_NEAR(scene.SunDir.y, c.sunDir.y, c.tolerance);
        EXPECT_NEAR(scene.SunDir.z, c.sunDir.z, c.tolerance);
    }
}

// (angle * pi) * (1/180) in extended, stored back into the angle fields: 15
// degrees give 0.26179938779914946, one ulp above the double computation.
TEST(SunDirectionTest, AnglesAreConvertedToRadiansInPlace)
{
    SceneState scene;
    scene.SunLongit = 15;
    scene.SunLatit = 49;
    scene.SetSunDirection();
    EXPECT_EQ(scene.SunLongit, 0.26179938779914946);
    EXPECT_EQ(scene.SunLatit, 0.8552113334772214);
}

} // namespace
