// The passes compute in double precision where that is sure to give the
// results that the definitions give in extended precision (LightFactorsAt,
// TexCoordAt): compared here on whole scenes, pixel by pixel, and on dense
// sweeps of cosines and sphere points.

#include "expect_globe_error.h"
#include "lighting.h"
#include "read_parameters.h"
#include "sure_rounding.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "texel_finder.h"
#include "three_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
// An earlier view of another size, whose buffers the passes then make anew.
constexpr int kLargerWidth = 1025;
constexpr int kLargerHeight = 1001;

struct Scene {
    const char* name;
    ParameterTexts texts;
    int mapWidth, mapHeight;
};

ParameterTexts Texts(std::initializer_list<std::pair<std::string ParameterTexts::*, const char*>> boxes)
{
    ParameterTexts texts;
    for (const auto& [box, text] : boxes)
        texts.*box = text;
    return texts;
}

// The panel's defaults; the sun in front of the observer, with its glint; the
// sun behind the globe; a globe larger than the view, seen from near the pole;
// the view from below the equator; on maps of the program's size and others.
const Scene kScenes[] = {
    {"default", {}, 2048, 1024},
    {"glint", Texts({{&ParameterTexts::SunLongit, "1"}, {&ParameterTexts::SunLatit, "15"}}), 2048, 1024},
    {"sun behind",
     Texts({{&ParameterTexts::ObsLatit, "60"},
            {&ParameterTexts::SunLongit, "-120"},
            {&ParameterTexts::SunLatit, "-20"}}),
     1000, 500},
    {"near the pole, large",
     Texts({{&ParameterTexts::ObsLatit, "85"}, {&ParameterTexts::SunLatit, "70"}, {&ParameterTexts::X1, "-0.7"},
            {&ParameterTexts::X2, "1.2"}, {&ParameterTexts::Y1, "-0.7"}, {&ParameterTexts::Y2, "0.7"}}),
     4096, 2048},
    {"below the equator", Texts({{&ParameterTexts::ObsLatit, "-35"}, {&ParameterTexts::SunLongit, "30"}}), 777, 333},
};

TEST(PassPrecision, EveryPixelOfSeveralScenesAsDefined)
{
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.name);
        SceneState scene;
        ReadScene(scene, s.texts, kViewWidth, kViewHeight);
        auto buffers = std::make_unique<PixelBuffers>();
        ComputeSurfacePoints(scene, *buffers, kViewWidth, kViewHeight);
        ComputeLighting(scene, *buffers, kViewWidth, kViewHeight);
        ComputeTexCoords(*buffers, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight);

        const PixelBuffers& b = *buffers;
        int wrong = 0, hits = 0, lastHitColumn = -1, lastHitRow = -1;
        for (int row = 0; row < kViewHeight; ++row)
            for (int column = 0; column < kViewWidth; ++column) {
                const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row));
                const TPoint3D& p = b.SurfacePoints(column, row);
                wrong += p.x != hit.point.x || p.y != hit.point.y || p.z != hit.point.z;
                const LightFactors light = LightFactorsAt(p, scene.SunDir);
                wrong += b.LandLight(column, row) != light.land || b.SeaLight(column, row) != light.sea;
                wrong += !(b.TexCoords(column, row) == TexCoordAt(p, s.mapWidth, s.mapHeight));
                if (hit.hit) {
                    ++hits;
                    lastHitColumn = column;
                    lastHitRow = row;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(hits, 200000);
        EXPECT_EQ(scene.RayT, FindSurfacePoint(scene, scene.PixelToX(lastHitColumn), scene.PixelToY(lastHitRow)).t);
    }
}

// Every element of every buffer, bit for bit, on buffers of one extent.
int DifferingElements(const PixelBuffers& a, const PixelBuffers& b)
{
    const auto differ = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) != 0; };
    if (a.columns() != b.columns() || a.rows() != b.rows())
        return -1;
    int differing = 0;
    for (int column = 0; column < a.columns(); ++column)
        for (int row = 0; row < a.rows(); ++row) {
            differing += differ(a.SurfacePoints(column, row), b.SurfacePoints(column, row));
            differing += differ(a.LandLight(column, row), b.LandLight(column, row));
            differing += differ(a.SeaLight(column, row), b.SeaLight(column, row));
            differing += differ(a.TexCoords(column, row), b.TexCoords(column, row));
        }
    return differing;
}

// The three passes at once leave what the three one after the other leave,
// on buffers that an earlier, larger view filled: on the scenes above, on a
// window so wide that they run one after the other, and with a map without
// texels, which the texture pass refuses after the other two have written.
TEST(PassPrecision, ThreePassesAtOnceAsOneAfterTheOther)
{
    struct Case {
        const char* name;
        ParameterTexts texts;
        int viewWidth, viewHeight, mapWidth, mapHeight;
    };
    std::vector<Case> cases;
    for (const Scene& s : kScenes)
        cases.push_back({s.name, s.texts, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight});
    cases.push_back({"smaller view", Texts({{&ParameterTexts::SunLongit, "1"}}), 640, 480, 1000, 500});
    cases.push_back({"wide window",
                     Texts({{&ParameterTexts::X1, "-2e7"}, {&ParameterTexts::X2, "2e7"}, {&ParameterTexts::Y2, "1e7"}}),
                     kViewWidth, kViewHeight, 2048, 1024});
    cases.push_back({"map without texels", {}, kViewWidth, kViewHeight, 0, 1024});

    SceneState earlier;
    ReadScene(earlier, ParameterTexts{}, kLargerWidth, kLargerHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto atOnce = std::make_unique<PixelBuffers>();
        ComputeThreePasses(earlier, *atOnce, kLargerWidth, kLargerHeight, 1000, 500);
        auto oneAfterTheOther = std::make_unique<PixelBuffers>(*atOnce);
        SceneState scene;
        ReadScene(scene, c.texts, c.viewWidth, c.viewHeight);
        SceneState sceneAtOnce = scene;
        bool refused = false;
        try {
            ComputeSurfacePoints(scene, *oneAfterTheOther, c.viewWidth, c.viewHeight);
            ComputeLighting(scene, *oneAfterTheOther, c.viewWidth, c.viewHeight);
            ComputeTexCoords(*oneAfterTheOther, c.viewWidth, c.viewHeight, c.mapWidth, c.mapHeight);
        } catch (const GlobeError&) {
            refused = true;
        }
        EXPECT_EQ(refused, c.mapWidth == 0);
        if (refused)
            EXPECT_THROW(ComputeThreePasses(sceneAtOnce, *atOnce, c.viewWidth, c.viewHeight, c.mapWidth, c.mapHeight),
                         GlobeError);
        else
            ComputeThreePasses(sceneAtOnce, *atOnce, c.viewWidth, c.viewHeight, c.mapWidth, c.mapHeight);
        EXPECT_EQ(DifferingElements(*atOnce, *oneAfterTheOther), 0);
        EXPECT_EQ(sceneAtOnce.RayT, scene.RayT);
    }
}

// A view computed again over the one before (a tilt, a zoom) leaves what the
// passes leave where no row is known to hold the miss mark: with the globe
// growing, shrinking and gone from the view between two scenes, after a
// window so wide that the passes go one after the other, and with turns
// counted between them over the view's extent and over a larger one.
TEST(PassPrecision, AViewComputedAgainAsWhereNoRowIsKnownMissed)
{
    std::vector<Scene> scenes(std::begin(kScenes), std::end(kScenes));
    scenes.push_back({"no globe in the view", Texts({{&ParameterTexts::X1, "3"}, {&ParameterTexts::X2, "4"}}), 2048, 1024});
    scenes.push_back({"wide window",
                      Texts({{&ParameterTexts::X1, "-2e7"}, {&ParameterTexts::X2, "2e7"}, {&ParameterTexts::Y2, "1e7"}}),
                      2048, 1024});
    scenes.push_back({"default again", {}, 2048, 1024});
    SceneState earlier;
    ReadScene(earlier, ParameterTexts{}, kLargerWidth, kLargerHeight);
    auto again = std::make_unique<PixelBuffers>();
    ComputeThreePasses(earlier, *again, kLargerWidth, kLargerHeight, 1000, 500);
    ColumnWorkers workers(3);
    for (std::size_t step = 0; step < scenes.size(); ++step) {
        const Scene& s = scenes[step];
        SCOPED_TRACE(s.name);
        SceneState scene;
        ReadScene(scene, s.texts, kViewWidth, kViewHeight);
        auto unknown = std::make_unique<PixelBuffers>(*again);
        unknown->writeGrids(); // forgets which rows hold the miss mark
        SceneState sceneUnknown = scene;
        ComputeThreePasses(sceneUnknown, *unknown, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight);
        ComputeThreePasses(workers, scene, *again, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight);
        EXPECT_EQ(DifferingElements(*again, *unknown), 0);
        EXPECT_EQ(scene.RayT, sceneUnknown.RayT);
        const bool turnBeyondTheView = step % 3 == 1;
        again->countTurn(turnBeyondTheView ? FrameShape{kLargerWidth, kLargerHeight, s.mapWidth}
                                           : FrameShape{kViewWidth, kViewHeight, s.mapWidth});
    }
}

// However many workers share the passes, the buffers and RayT come out as
// from the calling thread alone, on buffers an earlier, larger view filled:
// on the scenes above and on a window so wide that the passes go row by row.
TEST(PassPrecision, AnyNumberOfWorkersAsTheCallerAlone)
{
    std::vector<Scene> scenes(std::begin(kScenes), std::end(kScenes));
    scenes.push_back({"wide window",
                      Texts({{&ParameterTexts::X1, "-2e7"}, {&ParameterTexts::X2, "2e7"}, {&ParameterTexts::Y2, "1e7"}}),
                      2048, 1024});
    SceneState earlier;
    ReadScene(earlier, ParameterTexts{}, kLargerWidth, kLargerHeight);
    auto filled = std::make_unique<PixelBuffers>();
    ComputeThreePasses(earlier, *filled, kLargerWidth, kLargerHeight, 1000, 500);
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        SceneState scene;
        ReadScene(scene, s.texts, kViewWidth, kViewHeight);
        auto alone = std::make_unique<PixelBuffers>(*filled);
        SceneState sceneAlone = scene;
        ComputeThreePasses(sceneAlone, *alone, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight);
        for (const int count : {2, 3, 7}) {
            SCOPED_TRACE(count);
            ColumnWorkers workers(count);
            auto shared = std::make_unique<PixelBuffers>(*filled);
            SceneState sceneShared = scene;
            ComputeThreePasses(workers, sceneShared, *shared, kViewWidth, kViewHeight, s.mapWidth, s.mapHeight);
            EXPECT_EQ(DifferingElements(*shared, *alone), 0);
            EXPECT_EQ(sceneShared.RayT, sceneAlone.RayT);
        }
    }
}

// Random cosines over the whole lit range, and as many crowded toward 1,
// where the glint is: every factor as the extended-precision definition.
TEST(PassPrecision, LightFactorsForDenseCosines)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> lit(0.1, 1.0);
    int wrong = 0;
    for (int i = 0; i < 300000; ++i) {
        const double c = i % 2 == 0 ? lit(random) : 1.0 - std::ldexp(lit(random), -8 - i % 40);
        const LightFactors quick = QuickLightFactorsForCosine(c);
        const LightFactors defined = LightFactorsForCosine(c);
        wrong += quick.land != defined.land || quick.sea != defined.sea;
    }
    for (double c : {0.1, std::nextafter(0.1, 1.0), 0.95, 0.999, std::nextafter(0.999, 1.0), 1.0, 1.5, -1.0}) {
        const LightFactors quick = QuickLightFactorsForCosine(c);
        const LightFactors defined = LightFactorsForCosine(c);
        wrong += quick.land != defined.land || quick.sea != defined.sea;
    }
    EXPECT_EQ(wrong, 0);
}

// Random points of the sphere, and as many near the poles, near longitude 0
// and near x = 0, on maps of several sizes: every texel as defined.
TEST(PassPrecision, TexelsForDenseSpherePoints)
{
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const struct {
        int width, height;
    } maps[] = {{2048, 1024}, {1000, 500}, {16384, 8192}, {7, 3}};
    int wrong = 0;
    for (int i = 0; i < 300000; ++i) {
        double lambda = M_PI * unit(random);
        double beta = M_PI / 2 * unit(random);
        if (i % 4 == 1)
            lambda = std::ldexp(unit(random), -12);
        else if (i % 4 == 2)
            lambda = std::copysign(M_PI / 2, unit(random)) + std::ldexp(unit(random), -20);
        else if (i % 4 == 3)
            beta = std::copysign(M_PI / 2 * (1 - std::ldexp(std::fabs(unit(random)), -(i % 30))), unit(random));
        const TPoint3D p{std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
        const auto& map = maps[i % 4];
        wrong += !(QuickTexCoordAt(p, map.width, map.height) == TexCoordAt(p, map.width, map.height));
    }
    EXPECT_EQ(wrong, 0);
}

// Columns of points as the texel finder meets them, on maps of several sizes:
// steps along a parallel across every column edge and along a meridian across
// every row edge, each edge met on it, a hair to either side and a texel
// away; long jumps, turns across x = 0 and near the poles; pixels without
// globe between. Every texel as defined.
TEST(PassPrecision, TexelsDownAColumnAsDefined)
{
    const struct {
        int width, height;
    } maps[] = {{2048, 1024}, {1000, 500}, {17, 9}, {16, 8}, {15, 7}, {7, 3}};
    const double hairs[] = {-1e-9, -1e-13, -1e-15, 0.0, 1e-15, 1e-13, 1e-9};
    std::mt19937_64 random(9);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto pointAt = [](double lambda, double beta) {
        return TPoint3D{std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
    };
    int wrong = 0;
    for (const auto& map : maps) {
        std::vector<TPoint3D> points;
        for (int b = -map.width / 4 - 2; b <= 3 * map.width / 4 + 2; ++b)
            for (double hair : hairs)
                points.push_back(pointAt(2 * M_PI * b / map.width + hair, 0.3 * unit(random)));
        for (int b = 0; b <= map.height; ++b)
            for (double hair : hairs)
                points.push_back(pointAt(unit(random), std::asin(std::clamp(std::cos(M_PI * b / map.height) + hair,
                                                                           -1.0, 1.0))));
        for (int i = 0; i < 3000; ++i) {
            const double beta = i % 3 == 0 ? std::copysign(M_PI / 2 - std::ldexp(1.0, -(i % 40)), unit(random))
                                           : M_PI / 2 * unit(random);
            points.push_back(i % 7 == 0 ? TPoint3D{} : pointAt(M_PI * unit(random), beta));
        }
        std::vector<TTexCoord> texels(points.size());
        TexelFinder(map.width, map.height).fillColumn(points.data(), texels.data(), {0, int(points.size())});
        for (std::size_t i = 0; i < points.size(); ++i)
            wrong += !(texels[i] == TexCoordAt(points[i], map.width, map.height));
    }
    EXPECT_EQ(wrong, 0);
}

// The double-precision results are taken only where every value within the
// error bound rounds alike.
TEST(PassPrecision, SureRoundingGivesNothingNearABoundary)
{
    const double error = std::ldexp(1.0, -40);
    EXPECT_EQ(SureSingle(0.75, error), 0.75f);
    const double halfway = (double(1.15f) + double(std::nextafter(1.15f, 2.0f))) / 2;
    EXPECT_EQ(SureSingle(halfway, error), std::nullopt);
    EXPECT_EQ(SureSingle(halfway * (1 + 4 * error), error), std::nextafter(1.15f, 2.0f));
    EXPECT_EQ(SureSingle(std::numeric_limits<double>::quiet_NaN(), error), std::nullopt);

    const struct {
        double value;
        std::optional<std::int32_t> truncated;
    } cases[] = {{2.5, 2}, {-2.5, -2}, {3.0 - 1e-13, std::nullopt}, {-1.0 + 1e-13, std::nullopt},
                 {1e-13, 0},  {-1e-13, 0}, {2047.999, 2047},           {3e9, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(SureTruncation(c.value, 1e-12), c.truncated) << c.value;
}

// The passes go in the order in which the buffers lie where nothing can fail;
// a pass that fails still leaves written exactly the pixels before the failing
// one in row order.
TEST(PassPrecision, AFailingLightingPassWritesThePixelsBeforeTheFailingOneOnly)
{
    constexpr float kMarker = 5.0f;
    SceneState scene;
    scene.SunDir = {0.6, 0.8, 0.0};
    auto buffers = std::make_unique<PixelBuffers>();
    buffers->fitView(40, 40);
    for (int column = 0; column < 40; ++column)
        for (int row = 0; row < 40; ++row) {
            buffers->SurfacePoints(column, row) = {0.0, 0.6, 0.8};
            buffers->LandLight(column, row) = kMarker;
        }
    buffers->SurfacePoints(10, 20) = {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0};
    ExpectGlobeError([&] { ComputeLighting(scene, *buffers, 40, 40); }, kInvalidOperation);
    int wrong = 0;
    for (int column = 0; column < 40; ++column)
        for (int row = 0; row < 40; ++row) {
            const bool before = row < 20 || (row == 20 && column < 10);
            wrong += (buffers->LandLight(column, row) == kMarker) == before;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(PassPrecision, AFailingSurfacePassWritesThePixelsBeforeTheFailingOneOnly)
{
    SceneState scene;
    scene.SetViewer(1.0, 15.0, 100.0);
    scene.SetWindow(-1.0, 1.0, -1.0, 1.0, 40, 40);
    scene.ScaleX = 1e-306; // column 1 lies 1e306 to the right: its ray overflows
    scene.ShiftX = 0.0;
    auto buffers = std::make_unique<PixelBuffers>();
    buffers->fitView(40, 40);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row)
            buffers->SurfacePoints(column, row) = {7.0, 7.0, 7.0};
    ExpectGlobeError([&] { ComputeSurfacePoints(scene, *buffers, 40, 40); }, kFloatOverflow);
    EXPECT_NE(buffers->SurfacePoints(0, 0).x, 7.0);
    EXPECT_EQ(buffers->SurfacePoints(1, 0).x, 7.0);
    EXPECT_EQ(buffers->SurfacePoints(0, 1).x, 7.0);
}

} // namespace
