// The program's frame step against the frame step written pixel by pixel
// over the [column][row] buffers: the same bytes in the view image, the same
// texel columns, the same draws, frame after frame, whatever changes between
// the frames.

#include "frame_twins.h"

#include "globe_error.h"
#include "literal_frame_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr FrameSwitches kSunOff{false, false};
constexpr FrameSwitches kSunOn{true, false};
constexpr FrameSwitches kNightLight{true, true};
constexpr FrameSwitches kSettings[] = {kSunOff, kSunOn, kNightLight};

std::string Named(const std::string& what, int number) { return what + " " + std::to_string(number); }

class FrameIdentity : public testing::TestWithParam<FrameKernel> {
protected:
    void SetUp() override
    {
        if (!KernelRuns(GetParam()))
            GTEST_SKIP() << "this processor lacks the kernel's instructions";
    }

    // `count` frames with each setting in turn, each frame compared.
    static void stepAndCompare(FrameTwins& twins, int count, const std::string& when)
    {
        int frame = 0;
        for (FrameSwitches switches : kSettings)
            for (int i = 0; i < count; ++i, ++frame) {
                twins.step(switches);
                twins.expectSameFrame(when + ", " + Named("frame", frame));
            }
    }
};

// The program's maps: one size for all, 2048 wide, so some pixel wraps in
// every frame.
TEST_P(FrameIdentity, FrameAfterFrameWithTheSunOffOnAndWithNightLights)
{
    FrameTwins twins(GetParam(), 2048, 1024);
    for (int round = 0; round < 2; ++round)
        stepAndCompare(twins, 6, Named("round", round));
    twins.expectSameTexCoords("after the loop");
    twins.step(kNightLight);
    twins.expectSameFrame("after TexCoords were read");
    twins.expectSameTexCoords("at the end");
    EXPECT_EQ(twins.framesThroughHolder, 0) << "the kernels read the pictures directly here";
}

// Views from other places, with the sun in front of the observer (its glint
// on the seas), behind the globe, and a globe larger than the view.
TEST_P(FrameIdentity, OtherScenes)
{
    ParameterTexts scenes[4];
    scenes[0].SunLongit = "1";
    scenes[0].SunLatit = "15";
    scenes[1].ObsLatit = "60";
    scenes[1].SunLongit = "-120";
    scenes[1].SunLatit = "-20";
    scenes[2].X1 = "-0.7";
    scenes[2].X2 = "1.2";
    scenes[2].Y1 = "-0.7";
    scenes[2].Y2 = "0.7";
    scenes[2].SunLongit = "10";
    scenes[3].ObsLatit = "-35";
    for (int scene = 0; scene < 4; ++scene) {
        FrameTwins twins(GetParam(), 512, 256, scenes[scene]);
        stepAndCompare(twins, 5, Named("scene", scene));
        twins.expectSameTexCoords(Named("scene", scene));
    }
}

// City lights few and far between, as on the program's map, where most of the
// dark shows none: a frame looks for bright texels near a chunk's texels
// before it reads any bit. Lights stand in column 0 in the northern half, in
// the seam's other side (column W - 2) in the southern half, and at a few
// corners of the lights' tiles; as the globe turns, chunks whose texels run
// through the seam must find the lights on either side of it.
TEST_P(FrameIdentity, SparseLightsAndTheSeam)
{
    constexpr int kWidth = 512, kHeight = 256;
    const int lastColumn = ColumnPeriod(kWidth) - 1;
    Image24 lights(kWidth, kHeight);
    const auto light = [&lights](int u, int v) { lights.row(v)[3 * u + 2] = 200; };
    for (int v = 0; v < kHeight; ++v)
        light(v < kHeight / 2 ? 0 : lastColumn, v);
    for (int corner : {15, 16, 47, 48, 129, 200})
        light(corner + 100, corner);
    FrameTwins twins(GetParam(), kWidth, kHeight);
    twins.both([&](Globe& globe) { globe.FormOfTexture.setImageLights(lights); });
    for (int frame = 0; frame < 64; ++frame) {
        twins.step(kNightLight);
        twins.expectSameFrame(Named("frame", frame));
    }
}

// The Clouds box puts a map of another size into ImageHelp between two
// frames; the columns still wrap by ImageTextura's width, and the texture
// holder wraps and clamps what lies outside the new map.
TEST_P(FrameIdentity, CloudsMapsOfOtherSizes)
{
    FrameTwins twins(GetParam(), 512, 256);
    const struct {
        int width, height;
    } clouds[] = {{700, 300}, {300, 100}, {512, 256}, {511, 257}, {513, 255}};
    int seed = 10;
    for (const auto& size : clouds) {
        twins.both([&](Globe& globe) { globe.FormOfTexture.ImageHelp = NoiseMap(size.width, size.height, seed); });
        stepAndCompare(twins, 3, Named("clouds", seed++));
    }
    twins.expectSameTexCoords("after the clouds");
}

// A nested Start that fails after loading the day maps leaves the buffers as
// they were, made for a map of another width: the columns now wrap by the
// new ImageTextura's width.
TEST_P(FrameIdentity, DayMapsOfAnotherWidthWithTheSameBuffers)
{
    FrameTwins twins(GetParam(), 512, 256);
    const struct {
        int width, height;
    } maps[] = {{700, 300}, {300, 200}, {512, 256}};
    int seed = 30;
    stepAndCompare(twins, 1, "before");
    for (const auto& size : maps) {
        twins.both([&](Globe& globe) {
            globe.FormOfTexture.ImageTextura = NoiseMap(size.width, size.height, seed);
            globe.FormOfTexture.ImageHelp = globe.FormOfTexture.ImageTextura;
        });
        stepAndCompare(twins, 3, Named("day map", seed++));
    }
    twins.expectSameTexCoords("after the day maps");
}

// Maps narrower than 5 texels, where wrapped columns can stay negative, and a
// day map of another width than ImageTextura.
TEST_P(FrameIdentity, TinyMaps)
{
    const struct {
        int textura, help, lights, height;
    } maps[] = {{1, 1, 1, 1}, {2, 2, 2, 3}, {3, 3, 3, 2}, {4, 4, 4, 4},
                {5, 5, 5, 2}, {6, 6, 6, 1}, {8, 5, 3, 2}, {5, 9, 6, 3}};
    for (const auto& m : maps) {
        FrameTwins twins(GetParam(), m.textura, m.height);
        twins.both([&](Globe& globe) {
            globe.FormOfTexture.ImageHelp = NoiseMap(m.help, m.height, 4);
            globe.FormOfTexture.setImageLights(NoiseMap(m.lights, m.height + 1, 5));
        });
        const std::string when = Named("ImageTextura width", m.textura) + Named(", ImageHelp width", m.help);
        stepAndCompare(twins, 4, when);
        twins.expectSameTexCoords(when);
    }
}

// A Start run inside a frame's event step recomputes the buffers, for another
// view size as well, and whatever else writes them between frames is seen by
// the next frame; the loop turns once more after the nested run.
TEST_P(FrameIdentity, BuffersRewrittenBetweenFrames)
{
    FrameTwins twins(GetParam(), 512, 256);
    stepAndCompare(twins, 2, "first run");

    ParameterTexts nested;
    nested.ObsLatit = "40";
    nested.SunLongit = "-10";
    twins.both([&](Globe& globe) { ComputeBuffers(globe, nested); });
    stepAndCompare(twins, 2, "nested run");
    twins.turn();
    twins.expectSameTexCoords("after the nested run");

    twins.both([&](Globe& globe) {
        globe.viewImage = WithPaddingByte(NoiseMap(700, 760, 6));
        ComputeBuffers(globe, {});
    });
    stepAndCompare(twins, 2, "on a smaller view");

    // One write at a time: each of them keeps the kernels from reading the
    // pictures directly until the next Start, which would hide the others.
    const std::function<void(PixelBuffers&)> writes[] = {
        [](PixelBuffers& buffers) { buffers.SurfacePoints(300, 400).x = 0.0; },
        [](PixelBuffers& buffers) { buffers.LandLight(301, 400) = std::numeric_limits<float>::quiet_NaN(); },
        [](PixelBuffers& buffers) { buffers.SeaLight(302, 400) = -3.0f; },
        [](PixelBuffers& buffers) { buffers.SeaLight(303, 400) = 1e30f; },
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(304, 400).u = std::numeric_limits<std::int32_t>::min() + 2; },
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(305, 400).v = 100000; },
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(305, 401).v = 256; }, // one row past the map
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(305, 402).v = -1; },
        // Just outside the columns the texture pass gives, -(W - 1) .. W - 2.
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(306, 400).u = -512; },
        [](PixelBuffers& buffers) { buffers.writeTexCoords()(307, 400).u = 511; },
    };
    int write = 0;
    for (const auto& change : writes) {
        twins.both([&](Globe& globe) {
            ComputeBuffers(globe, {});
            change(globe.buffers);
        });
        stepAndCompare(twins, 1, Named("after write", write++));
    }
    twins.expectSameTexCoords("at the end");
}

// However the globe's pixels lie, the frames compose them in the same order:
// the default globe (centre near column 337, row 435, radius near 277) cut by
// a band into two halves (rows of two runs), with a hole (columns of two
// runs), a crescent, a stair of single pixels, a single pixel.
TEST_P(FrameIdentity, GlobesOfAnyShape)
{
    const std::function<bool(int, int)> shows[] = {
        [](int column, int) { return column < 330 || column > 345; },
        [](int column, int row) { return std::hypot(column - 337, row - 435) > 90; },
        [](int column, int row) { return std::hypot(column - 420, row - 400) > 250; },
        [](int column, int row) { return column - 200 == (row - 300) / 2; },
        [](int column, int row) { return column == 337 && row == 435; },
    };
    FrameTwins twins(GetParam(), 512, 256);
    int shape = 0;
    for (const auto& globeAt : shows) {
        twins.both([&](Globe& globe) {
            ComputeBuffers(globe, {});
            PixelGrids& grids = globe.buffers.writeGrids();
            for (int column = 0; column < 1024; ++column)
                for (int row = 0; row < 768; ++row)
                    if (!globeAt(column, row))
                        grids.SurfacePoints(column, row).x = 0.0;
        });
        stepAndCompare(twins, 1, Named("shape", shape++));
    }
    twins.expectSameTexCoords("at the end");
}

// A nested Start that fails after it has loaded a background of another size
// leaves the buffers as they were: the frames compose the new view as far as
// the buffers reach, and the turns go over the new extent (cut to the buffers), from the turn after that event step on. The
// first change comes right after the first frame, the others after turns of
// the old extent.
TEST_P(FrameIdentity, AViewOfAnotherSizeWithTheSameBuffers)
{
    FrameTwins twins(GetParam(), 512, 256);
    const struct {
        int width, height;
    } views[] = {{600, 700}, {1025, 1001}, {1024, 768}, {651, 721}, {40, 120}, {1024, 768}};
    int seed = 20;
    for (const auto& view : views) {
        twins.compose(kNightLight);
        twins.both([&](Globe& globe) { globe.viewImage = WithPaddingByte(NoiseMap(view.width, view.height, seed)); });
        twins.turn();
        twins.expectSameTexCoords(Named("view", seed));
        stepAndCompare(twins, 1, Named("view", seed++));
    }
    twins.expectSameTexCoords("after the views");
}

// The 2-D window put anywhere on views of any shape: every pixel of the view
// that shows the globe is composed, the globe cut by any edge of the view or
// wholly inside it. A window of 3.7 units across zoomed in 200 times (the
// globe fills the view) and out 20 times (a dot), the globe over the right
// and top edges, a view as narrow as 16 x 16 and one taller than wide.
struct WindowOnView {
    const char* name;
    const char *x1, *x2, *y1, *y2;
    int width, height;
};
constexpr WindowOnView kWindowsOnViews[] = {
    {"zoomed on the centre", "-0.5", "0.5", "-0.4", "0.35", 1024, 768},
    {"zoomed in 200 times", "0.3", "0.3185", "0.1", "0.1139", 1024, 768},
    {"zoomed out 20 times", "-37", "37", "-27.75", "27.75", 1024, 768},
    {"over the right and top edges", "-1.5", "1.5", "-1.5", "0.75", 1024, 768},
    {"16 x 16", "-1.2", "1.2", "-1.2", "1.2", 16, 16},
    {"721 x 1000", "-1.5", "1.5", "-2.08", "2.08", 721, 1000},
    {"wide, cut left and right", "-0.8", "0.9", "-1.1", "-0.1", 1500, 400},
};

TEST_P(FrameIdentity, TheWholeViewForAnyWindowAndSize)
{
    for (const WindowOnView& w : kWindowsOnViews) {
        const ParameterTexts texts{.X1 = w.x1, .X2 = w.x2, .Y1 = w.y1, .Y2 = w.y2, .SunLongit = "30"};
        FrameTwins twins(GetParam(), 512, 256, texts, w.width, w.height);
        stepAndCompare(twins, 2, w.name);
        twins.expectSameTexCoords(w.name);
        EXPECT_EQ(twins.program->buffers.columns(), w.width) << w.name;
        EXPECT_EQ(twins.program->buffers.rows(), w.height) << w.name;
        EXPECT_EQ(twins.framesThroughHolder, 0) << w.name << ": the kernels read the pictures directly";
    }
}

// A Start, a tilt or a resize computes the three passes at once, and the
// frame right after them is composed straight from the columns they wrote
// (its draws placed in row order from the list's numbers), the frames after
// it from the list: on every window and view above, with each setting first,
// after turns that left the frames unseen as a tilt keeps them.
TEST_P(FrameIdentity, TheFrameRightAfterThePassesAtOnce)
{
    for (const WindowOnView& w : kWindowsOnViews)
        for (FrameSwitches first : kSettings) {
            const ParameterTexts texts{.X1 = w.x1, .X2 = w.x2, .Y1 = w.y1, .Y2 = w.y2, .SunLongit = "100"};
            FrameTwins twins(GetParam(), 512, 256, texts, w.width, w.height);
            twins.computeProgramAtOnce();
            twins.skip();
            for (int beat = 0; beat < 3; ++beat) {
                twins.turn();
                twins.skip();
            }
            const std::string when = std::string(w.name) + (first.nightLight ? ", night light" : first.sun ? ", sun" : "");
            twins.step(first);
            twins.expectSameFrame(when + ", first frame");
            EXPECT_EQ(twins.framesByColumns, 1) << when;
            stepAndCompare(twins, 1, when);
            twins.expectSameTexCoords(when);
            EXPECT_EQ(twins.framesByColumns, 1) << when << ": later frames read the list";
        }
}

// The Clouds box ticked between the passes and the frame after them: a map
// that holds every texel the pass found is read by columns, but for the
// night lights, which are read at the day map's offsets and so need a map of
// their width; one too narrow or too short for them sends the frame to the
// list and the texture holder.
TEST_P(FrameIdentity, TheFrameRightAfterThePassesOnCloudsMapsOfOtherSizes)
{
    const struct {
        int width, height;
        bool byColumns;
    } clouds[] = {{700, 300, true}, {512, 128, false}, {300, 100, false}, {511, 257, false}};
    int seed = 20;
    for (const auto& size : clouds)
        for (FrameSwitches first : kSettings) {
            FrameTwins twins(GetParam(), 512, 256);
            twins.computeProgramAtOnce();
            twins.skip();
            twins.both([&](Globe& globe) { globe.FormOfTexture.ImageHelp = NoiseMap(size.width, size.height, seed); });
            const std::string when = Named("clouds", seed++);
            twins.step(first);
            twins.expectSameFrame(when + ", first frame");
            EXPECT_EQ(twins.framesByColumns, size.byColumns && !first.nightLight ? 1 : 0) << when;
            stepAndCompare(twins, 1, when);
            twins.expectSameTexCoords(when);
        }
}

// Starts at one size, then a smaller and a larger one: the buffers take each
// size and keep nothing of the one before; every frame is the frame of a
// globe computed at that size alone.
TEST_P(FrameIdentity, StartsAtOneSizeThenAnother)
{
    FrameTwins twins(GetParam(), 512, 256);
    stepAndCompare(twins, 1, "1024 x 768");
    const struct {
        int width, height;
    } sizes[] = {{300, 200}, {1300, 900}, {1024, 768}};
    for (const auto& size : sizes) {
        const std::string when = Named("width", size.width);
        twins.both([&](Globe& globe) {
            globe.viewImage = WithPaddingByte(NoiseMap(size.width, size.height, 1));
            ComputeBuffers(globe, {});
        });
        FrameTwins fresh(GetParam(), 512, 256, {}, size.width, size.height);
        for (int frame = 0; frame < 3; ++frame) {
            twins.step(kSunOn);
            fresh.step(kSunOn);
            twins.expectSameFrame(when);
            EXPECT_TRUE(twins.program->viewImage == fresh.program->viewImage) << when << ", frame " << frame;
        }
        twins.expectSameTexCoords(when);
    }
}

// Turns without a frame in between (a loop that composes nothing for a while)
// take columns below -(W - 1), where one wrap no longer brings them into the
// map: with W = 64, 40 turns take 160 columns off. The frames after them must
// read what the texture holder reads there, never outside the map.
TEST_P(FrameIdentity, ManyTurnsWithoutAFrame)
{
    FrameTwins twins(GetParam(), 64, 32);
    stepAndCompare(twins, 1, "before");
    for (int turn = 0; turn < 40; ++turn)
        twins.turn();
    stepAndCompare(twins, 2, "after 40 turns");
    twins.expectSameTexCoords("at the end");
}

// Frames that read the pictures directly write no column; the frame loop
// makes one frame between two turns, but others must come out as if each
// frame had wrapped its columns at once: two frames with no turn between, a
// turn with no frame, and frames through the texture holder (a clouds map of
// another size) between direct ones. W = 16 wraps every column within four
// frames.
TEST_P(FrameIdentity, FramesAndTurnsInAnyOrder)
{
    FrameTwins twins(GetParam(), 16, 8);
    const Image24 clouds = NoiseMap(15, 8, 40);
    const Image24 dayMap = twins.program->FormOfTexture.ImageHelp;
    const std::function<void()> beats[] = {
        [&] { twins.compose(kSunOn); },
        [&] { twins.turn(); },
        [&] { twins.step(kNightLight); },
        [&] { twins.both([&](Globe& globe) { globe.FormOfTexture.ImageHelp = clouds; }); },
        [&] { twins.both([&](Globe& globe) { globe.FormOfTexture.ImageHelp = dayMap; }); },
    };
    const int orders[][8] = {{0, 0, 1, 0, 1, 1, 0, 2}, {2, 3, 2, 0, 4, 2, 2, 1}, {1, 0, 3, 0, 0, 4, 0, 1},
                             {2, 2, 2, 2, 1, 1, 1, 0}, {0, 3, 1, 4, 0, 2, 1, 0}};
    int order = 0;
    for (const auto& beatsInOrder : orders) {
        for (int step = 0; step < 3; ++step)
            for (const int beat : beatsInOrder) {
                beats[beat]();
                twins.expectSameFrame(Named("order", order) + ", " + Named("beat", beat));
            }
        twins.expectSameTexCoords(Named("order", order++));
    }
}

// Frames that nobody could see read and draw nothing but leave the columns
// as if composed, in any order with composed frames and turns: right after
// the buffers were written, more than a wrap's worth of them in a row (W = 16
// wraps within four frames), and after more turns without a frame than one
// wrap undoes. Each width is a map where the frame loop's pace keeps the
// columns in the map, with 1, 2 and 511 turns' room.
TEST_P(FrameIdentity, SkippedFramesInAnyOrder)
{
    for (const int width : {5, 9, 2048}) {
        FrameTwins twins(GetParam(), width, 8);
        const std::function<void()> beats[] = {
            [&] { twins.skip(); },
            [&] { twins.turn(); },
            [&] { twins.step(kNightLight); },
            [&] { twins.both([](Globe& globe) { ComputeBuffers(globe, {}); }); },
        };
        const int orders[][12] = {{3, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2}, {0, 1, 0, 1, 1, 1, 0, 2, 1, 0, 0, 2},
                                  {2, 1, 1, 1, 1, 1, 0, 1, 0, 1, 2, 1}, {3, 1, 1, 0, 1, 0, 1, 2, 0, 1, 2, 0}};
        int order = 0;
        for (const auto& beatsInOrder : orders) {
            const std::string when = Named("width", width) + Named(", order", order++);
            for (int step = 0; step < 3; ++step)
                for (const int beat : beatsInOrder) {
                    beats[beat]();
                    twins.expectSameFrame(when + Named(", beat", beat));
                }
            twins.expectSameTexCoords(when);
        }
    }
}

// A frame that meets an empty day map stops at its first globe pixel, which
// has had its column wrapped; the next frames go on from there.
TEST_P(FrameIdentity, AFrameThatFailsStopsAtTheSamePixel)
{
    FrameTwins twins(GetParam(), 512, 256);
    stepAndCompare(twins, 1, "before");
    twins.both([](Globe& globe) { globe.FormOfTexture.ImageHelp = Image24(); });
    for (FrameSwitches switches : kSettings) {
        EXPECT_THROW(ComposeFrame(*twins.program, switches, twins.program->random, twins.kernel), GlobeError);
        EXPECT_THROW(LiteralComposeFrame(*twins.literal, switches, twins.literal->random), GlobeError);
        twins.expectSameFrame("failed frame");
    }
    twins.expectSameTexCoords("after the failed frames");
    twins.both([](Globe& globe) { globe.FormOfTexture.ImageHelp = NoiseMap(512, 256, 7); });
    stepAndCompare(twins, 2, "after");
}

// The limits of the shading and night-light rules, each case in every lane of
// the wide kernel: one row of globe pixels showing the cases' texels in turn
// (later frames turn them into other pairs of texel and factors).
TEST_P(FrameIdentity, RuleLimitsInEveryLane)
{
    const float nightLow = NightThreshold(0.0), nightHigh = NightThreshold(std::nextafter(1.0, 0.0));
    const struct {
        Rgb texel;
        float land, sea;
        std::uint8_t lightsRed;
    } cases[] = {
        {{255, 0, 0}, 1.0f, 9.0f, 0},     // red exactly 255: clamped, not white
        {{85, 10, 0}, 3.0f, 9.0f, 0},     // 85 x 3 = 255
        {{128, 0, 0}, 2.0f, 9.0f, 0},     // 256: white
        {{0, 0, 255}, 9.0f, 1.0f, 0},     // blue exactly 255: not sky
        {{10, 10, 200}, 9.0f, 2.0f, 0},   // blue 400: sky
        {{0, 0, 255}, 9.0f, kOrdinaryFactorTop, 0}, // the brightest sky
        {{254, 1, 255}, 9.0f, 1.004f, 0}, // red and blue above 255: white wins
        {{100, 210, 50}, 1.3f, 9.0f, 0},  // only green above 255
        {{243, 100, 5}, 0x1.339f14p-2f, 9.0f, 0}, // 72.99999994 rounds to 73 as a single
        {{255, 255, 255}, 0.0f, 0.0f, 0}, // factor 0
        {{60, 50, 40}, std::nextafter(nightLow, 0.0f), 9.0f, 31}, // lights always show
        {{60, 50, 40}, nightLow, 9.0f, 31},                       // the draw decides
        {{60, 50, 90}, std::nextafter(nightHigh, 0.0f), 9.0f, 255},
        {{60, 50, 40}, nightHigh, 9.0f, 31}, // lights never show
        {{60, 50, 40}, 0.01f, 9.0f, 30},     // too dark to show
    };
    const int count = int(std::size(cases));
    constexpr int kRow = 300, kFirstColumn = 60;
    FrameTwins twins(GetParam());
    twins.both([&](Globe& globe) {
        TFormOfTexture& maps = globe.FormOfTexture;
        // One texel more: the texture pass never gives the last column.
        maps.ImageTextura.resize(count + 1, 1);
        maps.ImageHelp.resize(count + 1, 1);
        Image24 lights(count + 1, 1);
        for (int i = 0; i < count; ++i) {
            PutPixel(maps.ImageHelp.row(0) + 3 * i, cases[i].texel);
            PutPixel(lights.row(0) + 3 * i, {cases[i].lightsRed, 7, 9});
        }
        maps.setImageLights(std::move(lights));
        // Eight rounds of the cases, each shifted by one lane.
        for (int j = 0; j < 8 * count + 1; ++j) {
            const int i = (j + j / count) % count, column = kFirstColumn + j;
            globe.buffers.SurfacePoints(column, kRow) = {0.5, 0.5, 0.5};
            globe.buffers.writeTexCoords()(column, kRow) = {i, 0};
            globe.buffers.LandLight(column, kRow) = cases[i].land;
            globe.buffers.SeaLight(column, kRow) = cases[i].sea;
        }
    });
    stepAndCompare(twins, count, "limits");
    twins.expectSameTexCoords("limits");
    EXPECT_EQ(twins.framesThroughHolder, 0) << "every lane of the kernel saw the cases";
}

INSTANTIATE_TEST_SUITE_P(Kernels, FrameIdentity, testing::Values(FrameKernel::Portable, FrameKernel::Avx2),
                         [](const testing::TestParamInfo<FrameKernel>& kernel) {
                             return kernel.param == FrameKernel::Portable ? "Portable" : "Avx2";
                         });

} // namespace
