#include "apply_hand_change.h"
#include "box_gestures.h"
#include "clouds_box.h"
#include "compose_frame.h"
#include "frame_random.h"
#include "globe_error.h"
#include "literal_frame_step.h"
#include "number_text.h"
#include "picture_folder.h"
#include "recompute_view.h"
#include "resize_view.h"
#include "hand_gestures.h"
#include "scripted_host.h"
#include "start_command.h"
#include "texel_column.h"
#include "turn_by_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// A globe after a Start on the small pictures (16 x 8 maps: W - 1 = 15) that
// showed `frames` frames and was stopped: it stands at the turn of the last,
// frames - 1.
struct StartedGlobe {
    StartedGlobe(const PictureFolder& pictures, const ParameterTexts& texts, int frames,
                 std::optional<ViewSize> size = {})
    {
        globe->ProgramDir = pictures.dir();
        host.texts = texts;
        host.wantedSize = size;
        host.sun = true;
        host.script[frames] = [this] { host.pressStop(); };
        RunStart(*globe, host);
    }

    std::unique_ptr<Globe> globe = std::make_unique<Globe>();
    ScriptedHost host{*globe};
};

constexpr FrameSwitches kSunNoLights{true, false};

TEST(BeatsForColumns, TurnByTheColumnsAskedOrTheNearestReachable)
{
    struct Case {
        std::int64_t columns;
        int wrapWidth;
        std::int64_t turned; // the columns the beats turn by, modulo W - 1
    };
    for (const Case c : {Case{1, 2048, 1}, Case{0, 2048, 0}, Case{-1, 2048, 2046}, Case{5000, 2048, 906},
                         Case{7, 16, 7}, Case{3, 9, 4}, Case{2, 9, 4}, Case{1, 9, 0}, Case{6, 9, 0}}) {
        const std::uint32_t beats = BeatsForColumns(c.columns, c.wrapWidth);
        const std::int64_t period = c.wrapWidth - 1;
        EXPECT_LT(beats, period) << c.columns << " on " << c.wrapWidth;
        EXPECT_EQ(std::int64_t(beats) * 4 % period, c.turned) << c.columns << " on " << c.wrapWidth;
    }
    EXPECT_EQ(BeatsForColumns(1, 2048), 512u); // 4 x 512 = 2048 = 1 + 2047
}

// The program's turn by columns, then one beat of the loop, against the frame
// defined pixel by pixel turning t + 1 more times; and the texel under the
// pointer moves from where the drag began to where it ended.
TEST(TurnByColumns, ShowsTheLiteralFrameOfTheSameTurnsAndTheSurfaceFollows)
{
    const PictureFolder pictures;
    StartedGlobe program(pictures, {}, 3);
    StartedGlobe literal(pictures, {}, 3);
    Globe& a = *program.globe;
    Globe& b = *literal.globe;
    constexpr int kRow = 430, kFrom = 200, kTo = 330;
    const std::int32_t period = ColumnPeriod(a.FormOfTexture.wrapWidth());

    ComposeFrame(a, kSunNoLights, a.random);
    LiteralComposeFrame(b, kSunNoLights, b.random);
    const std::int32_t underPointer = a.buffers.TexCoords(kFrom, kRow).u;
    const std::int64_t columns = DragColumns(a, kFrom, kTo, kRow);
    EXPECT_NE(columns, 0);
    const std::uint32_t beats = BeatsForColumns(columns, a.FormOfTexture.wrapWidth());
    TurnByBeats(a, beats);
    EXPECT_EQ(WrappedColumn(a.buffers.TexCoords(kTo, kRow).u, period) % period, WrappedColumn(underPointer, period));

    CountTurn(a);
    ComposeFrame(a, kSunNoLights, a.random);
    for (std::uint32_t i = 0; i <= beats; ++i) {
        LiteralRotateTexCoords(b.buffers, b.viewImage.width(), b.viewImage.height());
        LiteralComposeFrame(b, kSunNoLights, b.random);
    }
    EXPECT_TRUE(a.viewImage == b.viewImage);
}

// Off the globe the drag turns by its view-plane distance, a full turn being
// W - 1 columns, in the sense a drag across the globe's middle turns.
TEST(TurnByColumns, ADragOnTheSkyTurnsByThePlaneDistance)
{
    const PictureFolder pictures;
    StartedGlobe started(pictures, {}, 1);
    const Globe& globe = *started.globe;
    const double unitsPerTurn = 2 * std::numbers::pi;
    // Columns 600 and 650 of row 140 show sky; 50 pixels are 0.264 units.
    const double plane = globe.scene.PixelToX(650) - globe.scene.PixelToX(600);
    EXPECT_EQ(DragColumns(globe, 600, 650, 140), std::llround(plane * 15 / unitsPerTurn));
    EXPECT_EQ(DragColumns(globe, 650, 600, 140), (15 - std::llround(plane * 15 / unitsPerTurn)) % 15);
    // Across the middle: the plane's measure agrees with the columns' within one.
    const double across = globe.scene.PixelToX(330) - globe.scene.PixelToX(200);
    EXPECT_NEAR(double(DragColumns(globe, 200, 330, 430)), across * 15 / unitsPerTurn, 1.0);
}

ParameterTexts WithView(const char* latitude, const char* x1, const char* x2, const char* y1, const char* y2)
{
    ParameterTexts texts;
    texts.ObsLatit = latitude;
    texts.X1 = x1;
    texts.X2 = x2;
    texts.Y1 = y1;
    texts.Y2 = y2;
    return texts;
}

// Computed again with new boxes after T turns, the globe shows what a Start
// with those boxes shows at turn T. (Night lights aside: their draws are one
// sequence for the process, and the frames before differ in size.)
TEST(RecomputeKeepingTurns, ShowsTheFrameOfAStartWithTheseBoxesAtTheSameTurn)
{
    const PictureFolder pictures;
    for (const ParameterTexts& texts :
         {WithView("90", "-1.2", "2.5", "-1.2", "1.57"), WithView("-90", "-1.2", "2.5", "-1.2", "1.57"),
          WithView("0", "-0.6", "1.25", "-0.6", "0.79"), WithView("-35.5", "-2", "3", "-2", "1.8")}) {
        constexpr int kFrames = 4;
        StartedGlobe changed(pictures, {}, kFrames);
        changed.globe->hand.wantTexts(texts);
        ASSERT_TRUE(ApplyPendingHandChangeAndShow(*changed.globe, changed.host));
        StartedGlobe fresh(pictures, texts, kFrames);
        EXPECT_EQ(changed.globe->buffers.turnsCounted(), kFrames - 1);
        EXPECT_TRUE(changed.globe->viewImage == fresh.globe->viewImage) << texts.ObsLatit;
    }
}

// Boxes the scene refuses (a window of no width) or a pass cannot compute (a
// window so wide that a ray's sums overflow) leave the view as it was computed.
TEST(RecomputeKeepingTurns, RefusedBoxesChangeNothing)
{
    const PictureFolder pictures;
    for (const ParameterTexts& texts :
         {WithView("10", "1", "1", "-1", "1"), WithView("10", "-1e200", "1e200", "-1", "1")}) {
        StartedGlobe changed(pictures, {}, 2);
        StartedGlobe same(pictures, {}, 2);
        changed.globe->hand.wantTexts(texts);
        ASSERT_TRUE(ApplyPendingHandChangeAndShow(*changed.globe, changed.host));
        ComposeFrame(*same.globe, same.host);
        EXPECT_TRUE(changed.globe->viewImage == same.globe->viewImage) << texts.X1;
        EXPECT_EQ(changed.globe->scene.X1, -1.2);
        EXPECT_THROW(RecomputeKeepingTurns(*same.globe, texts), GlobeError) << texts.X1;
    }
}

// A view window that takes another size while the globe stands after T
// turns shows what a Start at that size shows at turn T: the sky drawn for
// it, the 2-D window's top edge following the new shape.
TEST(ResizeKeepingTurns, ShowsTheFrameOfAStartAtTheNewSizeAtTheSameTurn)
{
    const PictureFolder pictures;
    // The last goes back to the background picture's size, 700 x 760.
    for (const std::vector<ViewSize>& sizes : {std::vector{ViewSize{800, 900}}, std::vector{ViewSize{1025, 800}},
                                               std::vector{ViewSize{800, 900}, ViewSize{700, 760}}}) {
        constexpr int kFrames = 4;
        StartedGlobe resized(pictures, {}, kFrames);
        for (const ViewSize size : sizes) {
            resized.host.wantedSize = size;
            HandGestures(*resized.globe, resized.host).viewResized();
            ASSERT_TRUE(ApplyPendingHandChangeAndShow(*resized.globe, resized.host));
        }
        const ViewSize size = sizes.back();
        const ParameterTexts reshaped = Reshaped({}, size.width, size.height);
        StartedGlobe fresh(pictures, reshaped, kFrames, size);
        EXPECT_EQ(resized.globe->buffers.turnsCounted(), kFrames - 1);
        EXPECT_EQ(resized.globe->viewImage.width(), size.width);
        EXPECT_TRUE(resized.globe->viewImage == fresh.globe->viewImage) << size.width << " x " << size.height;
        EXPECT_EQ(resized.host.texts.Y2, reshaped.Y2);
    }
}

// A size the view cannot take leaves it as it was; the next size that fits is taken.
TEST(ResizeKeepingTurns, ASizeRefusedLeavesTheView)
{
    const PictureFolder pictures;
    StartedGlobe resized(pictures, {}, 2);
    StartedGlobe same(pictures, {}, 2);
    resized.host.wantedSize = ViewSize{10, 10};
    EXPECT_FALSE(ResizeKeepingTurns(*resized.globe, resized.host));
    EXPECT_TRUE(resized.globe->viewImage == same.globe->viewImage);
    resized.host.wantedSize = ViewSize{800, 900};
    EXPECT_TRUE(ResizeKeepingTurns(*resized.globe, resized.host));
    EXPECT_EQ(resized.globe->viewImage.height(), 900);
}

TEST(HandRequests, NothingIsWantedBeforeAViewIsComputed)
{
    HandRequests hand;
    hand.wantTurn(3);
    hand.wantTexts({});
    hand.wantFrame();
    EXPECT_FALSE(hand.take());
    hand.viewComputed();
    hand.wantTurn(3);
    hand.wantFrame(); // keeps what is wanted
    hand.wantTurn(4);
    ParameterTexts tilted;
    tilted.ObsLatit = "20";
    hand.wantTexts(tilted);
    EXPECT_EQ(hand.textsAfter({}).ObsLatit, "20");
    const auto change = hand.take();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->columns, 7);
    EXPECT_FALSE(hand.take());
}

struct Switches {
    bool sun, nightLight, clouds;
};

// The boxes as the user leaves them: Clouds by its click, which loads its map.
void SetSwitches(Globe& globe, ScriptedHost& host, Switches switches)
{
    host.sun = switches.sun;
    host.nightLight = switches.nightLight;
    if (host.clouds != switches.clouds)
        ChooseClouds(globe, switches.clouds);
    host.clouds = switches.clouds;
}

// A globe stopped after kFrames frames stands at the turn of the last,
// kFrames - 1: a change of its switches shows at once, in the frame on screen
// composed again with the new switches, which is the last frame of a run that
// had them from that frame on; Sun and night light switched back, it shows
// the frame on screen again, byte for byte. The same when the change comes in
// the last event step, with the Stop.
//
// Night light with Sun draws one value for every pixel composed, from the
// process's one generator (Globe::random), in compose order, frame after
// frame, a frame composed on the stopped globe included. A frame composed
// again at the same turn thus takes the draws after those of the frames
// before it; where the frames compared would draw at different places (night
// light on both before and after the change), each is handed the generator
// as the frame it is compared with found it, so that every frame compared is
// exact.
TEST(SwitchesOfAStoppedGlobe, ShowTheFrameOnScreenWithTheNewSwitches)
{
    constexpr int kFrames = 3;
    const PictureFolder pictures;
    const struct {
        Switches before, after;
    } cases[] = {
        {{false, false, false}, {true, false, false}}, {{true, false, false}, {false, false, false}},
        {{true, false, false}, {true, true, false}},   {{true, true, false}, {true, false, false}},
        {{true, true, false}, {false, true, false}},   {{true, true, false}, {true, true, true}},
        {{true, false, false}, {true, false, true}},   {{false, false, true}, {false, false, false}},
    };
    // A Start with the switches `before`, its event steps running `script`:
    // step 0 is the Start's own, step s the one after the frame at turn s - 1.
    struct Run {
        std::unique_ptr<Globe> globe = std::make_unique<Globe>();
        std::unique_ptr<ScriptedHost> host = std::make_unique<ScriptedHost>(*globe);
    };
    const auto started = [&](Switches before, std::map<int, std::function<void(Globe&, ScriptedHost&)>> script) {
        Run run;
        Globe& globe = *run.globe;
        ScriptedHost& host = *run.host;
        globe.ProgramDir = pictures.dir();
        for (auto& [step, click] : script)
            host.script[step] = [&globe, &host, click] { click(globe, host); };
        host.sun = before.sun;
        host.nightLight = before.nightLight;
        host.clouds = before.clouds;
        RunStart(globe, host);
        return run;
    };
    const auto stop = [](Globe& globe, ScriptedHost&) { globe.runControl.requestStop(); };
    const auto switchTo = [](Switches switches) {
        return [switches](Globe& globe, ScriptedHost& host) {
            SetSwitches(globe, host, switches);
            globe.hand.wantFrame();
        };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Sun, night light, Clouds from " << c.before.sun << c.before.nightLight
                                        << c.before.clouds << " to " << c.after.sun << c.after.nightLight
                                        << c.after.clouds);
        FrameRandom drawsOfTheLastFrame;
        const Run stopped = started(c.before, {{kFrames - 1, [&](Globe& globe, ScriptedHost&) {
                                                    drawsOfTheLastFrame = globe.random;
                                                }},
                                               {kFrames, stop}});
        const Image32 onScreen = stopped.globe->viewImage;
        const FrameRandom drawsAfterTheStop = stopped.globe->random;
        switchTo(c.after)(*stopped.globe, *stopped.host);
        ASSERT_TRUE(ApplyPendingHandChangeAndShow(*stopped.globe, *stopped.host));
        EXPECT_EQ(stopped.globe->buffers.turnsCounted(), std::uint64_t(kFrames - 1));
        const Image32 switched = stopped.globe->viewImage;

        const Run switchedForTheLastFrame = started(c.before, {{kFrames - 1, [&](Globe& globe, ScriptedHost& host) {
                                                                    switchTo(c.after)(globe, host);
                                                                    globe.random = drawsAfterTheStop;
                                                                }},
                                                               {kFrames, stop}});
        EXPECT_TRUE(switched == switchedForTheLastFrame.globe->viewImage);
        EXPECT_FALSE(switched == onScreen) << "the switches show";

        // Clouds unticked samples MapEarth.png, not the Start's EarthMap.png:
        // only Sun and night light can be switched back to the frame on screen.
        if (c.before.clouds == c.after.clouds) {
            switchTo(c.before)(*stopped.globe, *stopped.host);
            stopped.globe->random = drawsOfTheLastFrame;
            ASSERT_TRUE(ApplyPendingHandChangeAndShow(*stopped.globe, *stopped.host));
            EXPECT_TRUE(stopped.globe->viewImage == onScreen) << "switched back, the globe has not moved";
        }

        // Asked for with the Stop, the change is shown after the last frame,
        // which drew as the stopped globe's did.
        const Run changedWithTheStop = started(c.before, {{kFrames, [&](Globe& globe, ScriptedHost& host) {
                                                               stop(globe, host);
                                                               switchTo(c.after)(globe, host);
                                                           }}});
        EXPECT_EQ(changedWithTheStop.host->frames, kFrames + 1);
        EXPECT_EQ(changedWithTheStop.globe->buffers.turnsCounted(), std::uint64_t(kFrames - 1));
        EXPECT_TRUE(changedWithTheStop.globe->viewImage == switched);
    }
}

TEST(BoxGestures, TiltMovesTheLatitudeAgainstTheDragAndStopsAtThePoles)
{
    struct Case {
        const char* latitude;
        double dyPlane;
        const char* expected;
    };
    for (const Case c : {Case{"15", 0.1, "9.27"}, Case{"15", -0.1, "20.73"}, Case{"80", -0.5, "90"},
                         Case{"-85", 1.0, "-90"}, Case{"0", 0.0, "0"}, Case{"1", 0.01, ".43"}}) {
        ParameterTexts texts;
        texts.ObsLatit = c.latitude;
        const ParameterTexts tilted = Tilted(texts, c.dyPlane);
        EXPECT_EQ(tilted.ObsLatit, c.expected) << c.latitude << " by " << c.dyPlane;
        EXPECT_EQ(tilted.X1, texts.X1);
    }
}

TEST(BoxGestures, ZoomScalesTheWindowAboutThePointerWithinLimits)
{
    struct Case {
        double notches, x, y;
        const char *x1, *x2, *y1;
    };
    // The default window -1.2 .. 2.5 wide 3.7, on 700 x 760.
    for (const Case c : {Case{1, 0, 0, "-.96", "2", "-.96"}, Case{-1, 0, 0, "-1.5", "3.125", "-1.5"},
                         Case{1, 1, 1, "-.76", "2.2", "-.76"},
                         Case{100, 0, 0, "-.0162", ".0338", "-.0162"},
                         Case{-100, 0, 0, "-59.74", "124.5", "-59.74"}}) {
        const ParameterTexts zoomed = Zoomed({}, c.notches, c.x, c.y, 700, 760);
        EXPECT_EQ(zoomed.X1, c.x1) << c.notches;
        EXPECT_EQ(zoomed.X2, c.x2) << c.notches;
        EXPECT_EQ(zoomed.Y1, c.y1) << c.notches;
        const double y2 = ReadNumber(zoomed.Y2);
        const double width = ReadNumber(zoomed.X2) - ReadNumber(zoomed.X1);
        // The top edge of the written edges, to four significant digits: the window keeps the view's shape.
        const double lastPlace = std::pow(10.0, std::fabs(y2) < 1 ? -4 : std::floor(std::log10(std::fabs(y2))) - 3);
        EXPECT_NEAR(y2 - ReadNumber(zoomed.Y1), width * 760 / 700, lastPlace / 2) << c.notches;
    }
    EXPECT_EQ(Zoomed(WithView("0", "1", "1", "0", "1"), 1, 0, 0, 700, 760).X1, "1"); // no width: left alone
}

} // namespace
