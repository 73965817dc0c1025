// A still drawn in one sweep over the view's columns against the frame
// loop's first frame for the same boxes: the same bytes, the same draws,
// both kernels, several view sizes, with and without a look-at's turn.

#include "draw_still.h"
#include "frame_twins.h"
#include "globe_error.h"
#include "number_text.h"
#include "read_parameters.h"
#include "turn_by_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr FrameSwitches kSunOff{false, false};
constexpr FrameSwitches kSunOn{true, false};
constexpr FrameSwitches kNightLight{true, true};

// The 2-D window that puts the globe, 250 pixels a unit, with its centre near
// column 350 and row 425 of a width x height view: seen whole on every size
// from 651 x 721 on.
ParameterTexts GlobeNearTheCorner(int width, int height, ParameterTexts texts = {})
{
    constexpr double kScale = 250.0;
    texts.X1 = std::to_string(-350.0 / kScale);
    texts.X2 = std::to_string((width - 350.0) / kScale);
    texts.Y1 = std::to_string(-(height - 425.0) / kScale);
    texts.Y2 = std::to_string(425.0 / kScale);
    return texts;
}

struct Maps {
    int width = 512;
    int height = 256;
};

// The globe of the frame loop, its buffers computed for the boxes.
std::unique_ptr<Globe> LoopGlobe(int viewWidth, int viewHeight, Maps maps, const ParameterTexts& texts)
{
    auto globe = std::make_unique<Globe>();
    globe->viewImage = WithPaddingByte(NoiseMap(viewWidth, viewHeight, 1));
    globe->FormOfTexture.ImageTextura = NoiseMap(maps.width, maps.height, 2);
    globe->FormOfTexture.ImageHelp = globe->FormOfTexture.ImageTextura;
    globe->FormOfTexture.setImageLights(NoiseMap(maps.width, maps.height, 3));
    ComputeBuffers(*globe, texts);
    return globe;
}

// The loop's first frame after `beats` unseen beats, and the still of the
// same boxes with the turn those beats make, from the same background.
void ExpectStillIsFirstFrame(FrameKernel kernel, int viewWidth, int viewHeight, const ParameterTexts& texts,
                             FrameSwitches switches, std::uint32_t beats, const std::string& when)
{
    const std::unique_ptr<Globe> globe = LoopGlobe(viewWidth, viewHeight, {}, texts);
    Image32 still = globe->viewImage;
    TurnByBeats(*globe, beats);
    ComposeFrame(*globe, switches, globe->random, kernel);

    SceneState scene;
    ReadScene(scene, texts, viewWidth, viewHeight);
    const int period = ColumnPeriod(globe->FormOfTexture.wrapWidth());
    FrameRandom draws;
    ColumnWorkers workers(3);
    DrawStillScene(globe->FormOfTexture, scene, switches, std::uint32_t(kTurnColumns * beats % std::uint32_t(period)),
                   still, draws, workers, kernel);
    EXPECT_TRUE(still == globe->viewImage) << when;
    EXPECT_EQ(draws.ahead(0), globe->random.ahead(0)) << when << ": the still steps past the frame's draws";
}

class DrawStillTest : public testing::TestWithParam<FrameKernel> {
protected:
    void SetUp() override
    {
        if (!KernelRuns(GetParam()))
            GTEST_SKIP() << "this processor lacks the kernel's instructions";
    }
};

TEST_P(DrawStillTest, EqualsTheFirstFrameAtSeveralSizes)
{
    const struct {
        int width, height;
    } sizes[] = {{1024, 768}, {651, 721}, {700, 900}, {1025, 1001}};
    for (const auto& size : sizes)
        for (const FrameSwitches switches : {kSunOff, kSunOn, kNightLight}) {
            ParameterTexts texts = GlobeNearTheCorner(size.width, size.height);
            texts.SunLongit = "-60"; // the night side and its lights in view
            ExpectStillIsFirstFrame(GetParam(), size.width, size.height, texts, switches, 0,
                                    std::to_string(size.width) + " x " + std::to_string(size.height) +
                                        (switches.nightLight ? ", night light" : switches.sun ? ", sun" : ""));
        }
}

// The frame loop composes the whole view: a still equals it wherever the
// globe lies, cut by the view's edges too, on views of any size the
// buffers take.
TEST_P(DrawStillTest, EqualsTheFirstFrameOverTheWholeView)
{
    const struct {
        int width, height;
        const char *x1, *x2, *y1, *y2;
    } views[] = {{1920, 1080, "-2.2", "2.2", "-1.2", "1.2"}, {700, 760, "-1.2", "2.5", "-1.2", "1.57"},
                 {1024, 768, "-0.7", "1.2", "-0.7", "0.7"}, {300, 200, "-1.5", "1.5", "-1", "1"},
                 {16, 16, "-1.1", "1.1", "-1.1", "1.1"}, {721, 1000, "-0.3", "0.5", "-2", "2"}};
    for (const auto& view : views)
        for (const FrameSwitches switches : {kSunOff, kNightLight}) {
            const ParameterTexts texts{.X1 = view.x1, .X2 = view.x2, .Y1 = view.y1, .Y2 = view.y2, .SunLongit = "-60"};
            ExpectStillIsFirstFrame(GetParam(), view.width, view.height, texts, switches, 13,
                                    std::to_string(view.width) + " x " + std::to_string(view.height) + " from " +
                                        view.x1 + (switches.sun ? ", night light" : ""));
        }
}

// Views from other places: the sun in front (its glint), from the south,
// from a pole, on the equator; each turned as a look-at turns it.
TEST_P(DrawStillTest, EqualsTheFirstFrameAfterTheTurn)
{
    const struct {
        const char* obsLat;
        const char* sunLat;
        const char* sunLon;
        std::uint32_t beats;
    } scenes[] = {{"15", "15", "1", 0}, {"-40", "-10", "100", 3}, {"90", "23", "-170", 200},
                  {"0", "0", "45", 511}, {"60", "-20", "-120", 77}};
    for (const auto& scene : scenes) {
        ParameterTexts texts = GlobeNearTheCorner(1024, 768);
        texts.ObsLatit = scene.obsLat;
        texts.SunLatit = scene.sunLat;
        texts.SunLongit = scene.sunLon;
        ExpectStillIsFirstFrame(GetParam(), 1024, 768, texts, kNightLight, scene.beats,
                                std::string("latitude ") + scene.obsLat + ", " + std::to_string(scene.beats) +
                                    " beats");
    }
}

// A look-at's boxes and turn, drawn by DrawStill, against the loop's frame
// after the look-at's beats.
TEST_P(DrawStillTest, ALookAtIsTheLoopsFrameAfterItsBeats)
{
    for (const char* place : {"47.5,19", "-33.9,151.2", "sun", "0.5,-179.9"}) {
        ParameterTexts boxes = GlobeNearTheCorner(1024, 768);
        boxes.SunLatit = "-23.4";
        boxes.SunLongit = "-132.9";
        const LookAtView view = ApplyLookAt(ParseLookAt(place), boxes, 512);
        const std::unique_ptr<Globe> globe = LoopGlobe(1024, 768, {}, view.texts);
        const Image32 background = globe->viewImage;
        TurnByBeats(*globe, view.beats);
        ComposeFrame(*globe, kNightLight, globe->random, GetParam());

        ColumnWorkers workers(2);
        const Image32 still = DrawStill(globe->FormOfTexture, background, {boxes, true, true, false},
                                        ParseLookAt(place), workers, GetParam());
        EXPECT_TRUE(still == globe->viewImage) << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, DrawStillTest, testing::Values(FrameKernel::Portable, FrameKernel::Avx2),
                         [](const testing::TestParamInfo<FrameKernel>& kernel) {
                             return kernel.param == FrameKernel::Portable ? "Portable" : "Avx2";
                         });

// A map whose texel tells its column (red the low byte, green the high one)
// and a land colour for the light: the still's centre pixel shows which
// column faces the viewer and how lit it is.
struct CentreOfTheStill {
    int column = 0;
    int red = 0;
};

constexpr int kMapWidth = 720;

CentreOfTheStill StillCentre(const std::string& place, const ParameterTexts& boxes, bool sun)
{
    TFormOfTexture maps;
    Image24 map(kMapWidth, 360);
    for (int v = 0; v < map.height(); ++v)
        for (int u = 0; u < kMapWidth; ++u) {
            std::uint8_t* texel = map.row(v) + 3 * u;
            texel[0] = 0;                   // blue
            texel[1] = std::uint8_t(u >> 8); // green
            texel[2] = std::uint8_t(u);     // red
        }
    Image24 land(kMapWidth, 360);
    land.fill(100, 80, 40);
    maps.ImageTextura = map;
    maps.ImageHelp = sun ? land : map;
    maps.setImageLights(Image24(kMapWidth, 360));
    ColumnWorkers workers(2);
    const ParameterTexts texts = GlobeNearTheCorner(1024, 768, boxes);
    const Image32 still = DrawStill(maps, Image32(1024, 768), {texts, sun, false, false}, ParseLookAt(place), workers);
    SceneState scene;
    ReadScene(scene, ApplyLookAt(ParseLookAt(place), texts, kMapWidth).texts, 1024, 768);
    // The globe's centre shows the point straight below the observer: view-plane
    // x = sin 1 degree x cos(latitude), y = 0.
    const double a = std::sin(std::numbers::pi / 180) * std::cos(scene.ObsLatit * std::numbers::pi / 180);
    const int column = int(std::lround(scene.ShiftX + a * scene.ScaleX));
    const int row = int(std::lround(scene.ShiftY));
    const std::uint8_t* pixel = still.row(row) + 4 * column;
    return {pixel[2] + 256 * pixel[1], pixel[2]};
}

// The column of longitude `lon` on the map and the one the still shows lie
// at most one apart, around the seam too.
void ExpectFacing(const std::string& place, double lon)
{
    const int wanted = int(std::floor(std::fmod(lon + 360.0, 360.0) / 360.0 * kMapWidth));
    const int shown = StillCentre(place, {}, false).column;
    const int apart = std::abs(shown - wanted);
    EXPECT_LE(std::min(apart, kMapWidth - apart), 1) << place << ": column " << shown << ", wanted " << wanted;
}

TEST(LookAt, ThePlacesLongitudeFacesTheViewer)
{
    for (const auto& [place, lon] : {std::pair{"47.5,19", 19.0}, {"-33.9,151.2", 151.2}, {"20,-75", -75.0},
                                     {"10,0.3", 0.3}, {"10,-0.2", -0.2}, {"0,180", 180.0}, {"89,359", 359.0}})
        ExpectFacing(place, lon);
}

// The sun stays over its own place as the map turns: looking at the point
// under the sun, the centre is lit fully (1.15 x 100); looking at its
// antipode, the centre has the night's faint light (0.0364 x 100).
TEST(LookAt, TheLitHalfFallsOverTheRightPlaces)
{
    ParameterTexts boxes;
    boxes.SunLatit = "-23.44";
    boxes.SunLongit = "-132.9";
    for (const char* place : {"sun", "-23.44,-132.9"})
        EXPECT_GE(StillCentre(place, boxes, true).red, 114) << place;
    EXPECT_EQ(StillCentre("23.44,47.1", boxes, true).red, 3) << "the antipode of the sun's point";
    EXPECT_EQ(StillCentre("0,137.1", boxes, true).red, 3) << "a quarter turn on, beyond the terminator";
}

TEST(LookAt, ReadsPlacesAndRefusesTheRest)
{
    const LookAt place = ParseLookAt("47.5,19");
    EXPECT_FALSE(place.underTheSun);
    EXPECT_EQ(place.latitudeText, "47.5");
    EXPECT_EQ(place.longitude, 19.0);
    EXPECT_EQ(ParseLookAt(" -33.9 , +151.2").longitude, 151.2);
    EXPECT_TRUE(ParseLookAt("sun").underTheSun);
    for (const char* bad : {"", "moon", "47.5", "47.5;19", "91,0", "-90.5,0", "4x,19", "47,1e", "nan,0", "inf,0",
                            "1,361", "47.5,19,3", "1e999,0", ".,0", "--5,0"}) {
        try {
            ParseLookAt(bad);
            ADD_FAILURE() << "\"" << bad << "\" was taken";
        } catch (const GlobeError& error) {
            EXPECT_NE(std::string(error.what()).find("--look-at"), std::string::npos) << error.what();
        }
    }
}

TEST(LookAt, TheLocalSideIsLatitude20AtTheZonesLongitude)
{
    EXPECT_EQ(LookAtLocalSide(0).longitude, 0.0);
    EXPECT_EQ(LookAtLocalSide(3600).longitude, 15.0);
    EXPECT_EQ(LookAtLocalSide(-5 * 3600).longitude, -75.0);
    EXPECT_EQ(LookAtLocalSide(5 * 3600 + 1800).longitude, 82.5);
    EXPECT_EQ(LookAtLocalSide(13 * 3600).longitude, -165.0);
    EXPECT_EQ(LookAtLocalSide(0).latitudeText, "20");
}

// The time zone as the process has it (TZ), at the moment asked: summer
// time counts.
TEST(LookAt, TheDefaultFollowsTheLocalTimeZone)
{
    const char* before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    const auto zone = [](const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    };
    zone("UTC");
    EXPECT_EQ(DefaultLookAt(ParseUtcMoment("2026-06-21T12:00Z")).longitude, 0.0);
    zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DefaultLookAt(ParseUtcMoment("2026-01-10T12:00Z")).longitude, -75.0);
    EXPECT_EQ(DefaultLookAt(ParseUtcMoment("2026-07-10T12:00Z")).longitude, -60.0);
    zone("IST-5:30");
    EXPECT_EQ(DefaultLookAt(0).longitude, 82.5);
    EXPECT_EQ(DefaultLookAt(0).latitudeText, "20");
    if (before)
        zone(kept.c_str());
    else {
        unsetenv("TZ");
        tzset();
    }
}

// The observer's column on the program's map, and a look-at that needs no
// turn keeps the sun where it stood.
TEST(LookAt, TurnsByTheColumnsBetweenTheObserverAndThePlace)
{
    EXPECT_EQ(FacingColumn(2048), 5);
    EXPECT_EQ(FacingColumn(1000), 2);
    ParameterTexts boxes;
    boxes.SunLongit = "10";
    const LookAtView none = ApplyLookAt(ParseLookAt("30,1"), boxes, 2048);
    EXPECT_EQ(none.beats, 0u);
    EXPECT_EQ(ReadNumber(none.texts.SunLongit), 10.0);
    EXPECT_EQ(none.texts.ObsLatit, "30");
    // 90 degrees east is column 512: 5 - 512 = -507 columns, 1540 modulo 2047.
    const LookAtView east = ApplyLookAt(ParseLookAt("30,90"), boxes, 2048);
    EXPECT_EQ(east.turnColumns, 1540u);
    EXPECT_EQ(kTurnColumns * east.beats % 2047, 1540u);
    EXPECT_NEAR(ReadNumber(east.texts.SunLongit), 10.0 - 507 * 360.0 / 2048, 1e-6);
}

} // namespace
