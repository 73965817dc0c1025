#include "apply_hand_change.h"
#include "box_gestures.h"
#include "compose_frame.h"
#include "globe_error.h"
#include "literal_frame_step.h"
#include "number_text.h"
#include "picture_folder.h"
#include "recompute_view.h"
#include "scripted_host.h"
#include "start_command.h"
#include "texel_column.h"
#include "turn_by_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A globe after a Start on the small pictures (16 x 8 maps: W - 1 = 15) that
// showed `frames` frames and was stopped: the turns counted are `frames`,
// the frame at that turn is still to come.
struct StartedGlobe {
    StartedGlobe(const PictureFolder& pictures, const ParameterTexts& texts, int frames)
    {
        globe->ProgramDir = pictures.dir();
        host.texts = texts;
        host.sun = true;
        host.script[frames] = [this] { host.pressStop(); };
        RunStartCommand(*globe, host);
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
        constexpr int kTurns = 4;
        StartedGlobe changed(pictures, {}, kTurns);
        changed.globe->hand.wantTexts(texts);
        ASSERT_TRUE(ApplyPendingHandChangeAndShow(*changed.globe, changed.host));
        StartedGlobe fresh(pictures, texts, kTurns + 1);
        EXPECT_EQ(changed.globe->buffers.turnsCounted(), kTurns);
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

TEST(HandRequests, NothingIsWantedBeforeAViewIsComputed)
{
    HandRequests hand;
    hand.wantTurn(3);
    hand.wantTexts({});
    EXPECT_FALSE(hand.take());
    hand.viewComputed();
    hand.wantTurn(3);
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

TEST(BoxGestures, TiltMovesTheLatitudeAgainstTheDragAndStopsAtThePoles)
{
    struct Case {
        const char* latitude;
        double dyPlane;
        const char* expected;
    };
    for (const Case c : {Case{"15", 0.1, "9.2704"}, Case{"15", -0.1, "20.7296"}, Case{"80", -0.5, "90.0000"},
                         Case{"-85", 1.0, "-90.0000"}, Case{"0", 0.0, "0.0000"}}) {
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
    for (const Case c : {Case{1, 0, 0, "-0.9600", "2.0000", "-0.9600"}, Case{-1, 0, 0, "-1.5000", "3.1250", "-1.5000"},
                         Case{1, 1, 1, "-0.7600", "2.2000", "-0.7600"},
                         Case{100, 0, 0, "-0.0162", "0.0338", "-0.0162"},
                         Case{-100, 0, 0, "-59.7440", "124.4666", "-59.7440"}}) {
        const ParameterTexts zoomed = Zoomed({}, c.notches, c.x, c.y, 700, 760);
        EXPECT_EQ(zoomed.X1, c.x1) << c.notches;
        EXPECT_EQ(zoomed.X2, c.x2) << c.notches;
        EXPECT_EQ(zoomed.Y1, c.y1) << c.notches;
        const double y2 = ReadNumber(zoomed.Y2);
        const double width = ReadNumber(zoomed.X2) - ReadNumber(zoomed.X1);
        EXPECT_NEAR(y2 - ReadNumber(zoomed.Y1), width * 760 / 700, 0.006) << c.notches;
    }
    EXPECT_EQ(Zoomed(WithView("0", "1", "1", "0", "1"), 1, 0, 0, 700, 760).X1, "1"); // no width: left alone
}

} // namespace
