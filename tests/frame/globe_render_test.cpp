/*
 * Runs the globe tool with command lines on folders of test pictures and checks its status, its
 * printed text and the frames it writes. The expected pixels come either from RunStart on a
 * scripted host, set up with the same boxes and switches, or from a second run of the tool with
 * other arguments. Each test makes its own PictureFolder, which serves the maps and mostly takes
 * the frames as well, so a test may replace or remove a picture. The status is asserted before
 * frames are loaded, so a failed run reports its own error text.
 */
#include "box_gestures.h"
#include "picture_folder.h"
#include "scripted_host.h"
#include "start_command.h"
#include "start_up_view.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(GlobeRender, WritesTheFramesThatTheStartCommandComposes)
{
    PictureFolder pictures;
    // One value follows its option after a space and another after an equals sign, so both ways of
    // writing it are covered.
    const ToolRun run = RunTool(pictures, "--dir " + pictures.dir() + " --frames 3 --sun --lights --obs-lat 30" +
                                              " --sun-lon=120 --out " + pictures.path("frame"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "") << "nothing was asked to be printed";

    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = pictures.dir();
    ScriptedHost host(*globe);
    host.sun = host.nightLight = true;
    host.texts.ObsLatit = "30";
    host.texts.SunLongit = "120";
    host.keepShownImages = true;
    // Event step 0 is the Start's own and step s follows frame s - 1, so a Stop in step 3 ends the
    // run after frames 0, 1 and 2.
    host.script[3] = [&] { host.pressStop(); };
    RunStart(*globe, host);

    // Two backgrounds and three frames make five images, and frame n of the tool is image 2 + n.
    // The count is asserted because the loop indexes by it.
    ASSERT_EQ(host.shownImages.size(), 5u); // the background twice, then the frames
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(WithPaddingByte(Loaded(pictures.path("frame-" + std::to_string(frame) + ".png"))) == host.shownImages[2 + frame])
            << "frame " << frame;
    // The comparisons above would also pass if neither globe moved, so the turn is checked by
    // itself.
    EXPECT_FALSE(host.shownImages[2] == host.shownImages[3]) << "the globe turns";
    // Numbering begins at 0, so three frames end with frame-2.png.
    EXPECT_FALSE(std::filesystem::exists(pictures.path("frame-3.png")));
}

// A single frame is drawn as a still: the bytes of the first frame of a run
// of two, with the same look-at (whose run turns before its first frame).
// The globe seen whole, cut by the view's edges, and fitted to a size of
// its own.
TEST(GlobeRender, AStillIsTheFirstFrameOfARun)
{
    PictureFolder pictures;
    const std::string views[] = {" --x1 -1.5 --x2 2 --y1 -1.8 --y2 2", " --x1 -0.5 --x2 1 --y1 -0.5 --y2 0.8",
                                 " --size 300x200 --fit"};
    const std::string looks[] = {"", " --look-at -33.9,151.2", " --look-at sun --sun-lat 10 --sun-lon 100"};
    // Three views and three looks give nine pairs, all written to the same two file names. A run
    // that failed would leave the picture of the pair before it, which is why both statuses are
    // asserted before loading.
    for (const std::string& view : views)
        for (const std::string& look : looks) {
            const std::string common = "--dir " + pictures.dir() + " --sun --lights" + view + look + " --out ";
            const ToolRun still = RunTool(pictures, common + pictures.path("still"));
            ASSERT_EQ(still.status, 0) << still.err;
            const ToolRun run = RunTool(pictures, common + pictures.path("run") + " --frames 2");
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(Loaded(pictures.path("still-0.png")) == Loaded(pictures.path("run-0.png"))) << view << look;
        }
    const ToolRun bad = RunTool(pictures, "--dir " + pictures.dir() + " --look-at moon");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("--look-at needs \"sun\""), std::string::npos) << bad.err;
}

TEST(GlobeRender, CloudsAreSampledFromTheFirstFrame)
{
    PictureFolder pictures;
    // A cloud colour found nowhere else in the frame tells each sampled pixel from the background.
    // Its 1, 2, 250 are read back below as the bytes 250, 2, 1, in reverse order.
    pictures.write("Earthclouds.png", PlainPicture(PictureFolder::kMapWidth, PictureFolder::kMapHeight, 1, 2, 250));
    // Without --sun and --lights the picture's colour must reach the frame unchanged, which is
    // what lets the loop compare exact bytes.
    const ToolRun run = RunTool(pictures, "--clouds --dir " + pictures.dir() + " --out " + pictures.path("frame"));
    ASSERT_EQ(run.status, 0) << run.err;

    const Image24 frame = Loaded(pictures.path("frame-0.png"));
    int clouds = 0;
    // The rectangle has 591 rows of 601 pixels, 355191 in all, and each must be one of the two
    // colours.
    for (int row = 130; row <= 720; ++row)
        for (int column = 50; column <= 650; ++column) {
            const std::uint8_t* p = frame.row(row) + 3 * column;
            const bool background = p[0] == 230 && p[1] == 240 && p[2] == 250;
            const bool cloud = p[0] == 250 && p[1] == 2 && p[2] == 1;
            ASSERT_TRUE(background || cloud) << column << ", " << row;
            clouds += cloud;
        }
    // A frame of nothing but background would pass the loop, so a good part of the pixels must be
    // clouds.
    EXPECT_GT(clouds, 100000);
}

// --clouds ticks the box for the Start: its frames are, byte for byte, those
// of a run whose day map is the clouds picture. Without the clouds picture
// only a run with --clouds fails, naming it.
TEST(GlobeRender, CloudsDrawTheFramesOfAStartWhoseDayMapIsTheClouds)
{
    PictureFolder pictures;
    PictureFolder cloudsAsDayMap;
    // The second folder's day map is the first folder's clouds picture, so the two runs sample the
    // same texels by different routes.
    cloudsAsDayMap.write("EarthMap.png", Loaded(pictures.path("Earthclouds.png")));
    const std::string frames = " --frames 3 --sun --lights --out ";
    const ToolRun ticked = RunTool(pictures, "--clouds --dir " + pictures.dir() + frames + pictures.path("frame"));
    ASSERT_EQ(ticked.status, 0) << ticked.err;
    const ToolRun plain =
        RunTool(cloudsAsDayMap, "--dir " + cloudsAsDayMap.dir() + frames + cloudsAsDayMap.path("frame"));
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (int frame = 0; frame < 3; ++frame) {
        const std::string name = "frame-" + std::to_string(frame) + ".png";
        EXPECT_TRUE(Loaded(pictures.path(name)) == Loaded(cloudsAsDayMap.path(name))) << name;
    }

    // Removed only now, since the run with --clouds above needed it. The last run uses the same
    // folder, to show that the missing picture matters only when clouds are asked for.
    pictures.remove("Earthclouds.png");
    const ToolRun missing = RunTool(pictures, "--clouds --dir " + pictures.dir());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(pictures.path("Earthclouds.png")), std::string::npos) << missing.err;
    EXPECT_EQ(RunTool(pictures, "--dir " + pictures.dir()).status, 0);
}

// The frame a Start composes on the windows of a host that wants `size`, with the boxes `texts`.
Image32 FrameOfAStart(const PictureFolder& pictures, const ParameterTexts& texts, std::optional<ViewSize> size)
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = pictures.dir();
    ScriptedHost host(*globe);
    host.sun = true;
    host.texts = texts;
    // With no size wanted the view keeps the size that the start-up view gave it.
    host.wantedSize = size;
    // Step 1 follows the first frame, so exactly one frame is composed and the view image still
    // holds it on return.
    host.script[1] = [&] { host.pressStop(); };
    RunStart(*globe, host);
    return globe->viewImage;
}

// --size draws the view of a window of that size (on the sky drawn for it;
// at the background picture's own size, on the picture), --fit with the
// boxes of the fit rule for the view's size, with or without --size. A size
// the view cannot take is the Start's error.
TEST(GlobeRender, SizeAndFitDrawTheViewOfAWindowOfThatSizeAfterHome)
{
    const PictureFolder pictures;
    struct Case {
        const char* arguments;
        std::optional<ViewSize> size;
        bool fit;
    };
    // The cases cover a size other than the background picture's, that picture's own size, a fit
    // to odd numbers of pixels and a fit with no size given.
    for (const Case c : {Case{"--size 800x900", ViewSize{800, 900}, false}, Case{"--size=700x760", ViewSize{700, 760}, false},
                         Case{"--fit --size 1001x721", ViewSize{1001, 721}, true}, Case{"--fit", std::nullopt, true}}) {
        const ToolRun run = RunTool(pictures, "--dir " + pictures.dir() + " --sun --obs-lat -35 " + c.arguments +
                                                  " --out " + pictures.path("frame"));
        ASSERT_EQ(run.status, 0) << run.err;
        ParameterTexts texts;
        texts.ObsLatit = "-35";
        // Without --size the view is 700 x 760, and the fit rule needs that size as well.
        const ViewSize view = c.size.value_or(ViewSize{700, 760});
        // The fit starts from texts that already hold the latitude, as the tool is given both in
        // one command line.
        if (c.fit)
            texts = Fitted(texts, view.width, view.height);
        const Image32 frame = WithPaddingByte(Loaded(pictures.path("frame-0.png")));
        EXPECT_EQ(frame.width(), view.width) << c.arguments;
        EXPECT_TRUE(frame == FrameOfAStart(pictures, texts, c.size)) << c.arguments;
    }
    const ToolRun tooLarge = RunTool(pictures, "--dir " + pictures.dir() + " --size 100000x100000");
    EXPECT_EQ(tooLarge.status, 1);
    // Only the start of the message is compared, so the limits themselves are not fixed here.
    EXPECT_TRUE(tooLarge.err.starts_with("The view is 100000 x 100000 pixels; it must be between")) << tooLarge.err;
}

// The figures come only with --stats: the times of the loads, the passes
// and the median of every frame, and the memory after the first and the last.
TEST(GlobeRender, StatsPrintTheTimesAndTheMemoryOfTheRun)
{
    PictureFolder pictures;
    const ToolRun run = RunTool(pictures, "--dir " + pictures.dir() + " --frames 3 --clouds --stats");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    // Only text closed by a line break becomes a line: "a\nb\n" gives "a" and "b", and the search
    // from position 4 then finds no more.
    for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(run.out.substr(start, end - start));
    // Asserted because the checks below index all five lines. They compare labels and endings
    // only, as the figures change from run to run.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("loads: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("passes: ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("frame: ") && lines[2].ends_with(" ms (median of 3)")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("memory: ") && lines[3].ends_with(" after the first frame")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("memory: ") && lines[4].ends_with(" after the last frame")) << lines[4];
}

TEST(GlobeRender, WhatTheProgramWouldShowInABoxEndsTheRunWithThatMessage)
{
    PictureFolder pictures;
    pictures.remove("Lights.png");
    // The arguments leave out --lights, yet the missing Lights.png still ends the run: the picture
    // is needed whether or not the lights are shown.
    const ToolRun run = RunTool(pictures, "--dir " + pictures.dir() + " --out " + pictures.path("frame"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(pictures.path("Lights.png")), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with(".\n")) << run.err;
    // The run must fail before its first frame is written.
    EXPECT_FALSE(std::filesystem::exists(pictures.path("frame-0.png")));
}

TEST(GlobeRender, RefusesArgumentsItDoesNotKnowAndExplainsItself)
{
    PictureFolder pictures;
    // Each message is compared whole, so nothing else may be printed to the error text. A number
    // with a letter after it is refused, not cut short, a time must end in Z even where it names
    // another offset, and options that exclude each other are refused in either order.
    const struct {
        const char* arguments;
        const char* message;
    } refused[] = {
        {"--frames 0", "--frames needs a whole number of at least 1, not \"0\".\n"},
        {"--frames 2x", "--frames needs a whole number of at least 1, not \"2x\".\n"},
        {"--spin", "Unknown option \"--spin\" (see --help).\n"},
        {"--out", "--out needs a value.\n"},
        {"--sun-at 2026-06-21T12:00:00",
         "--sun-at needs \"now\" or a UTC time such as 2026-06-21T12:00:00Z, not \"2026-06-21T12:00:00\".\n"},
        {"--sun-at 2026-06-21T14:00:00+02:00",
         "--sun-at needs \"now\" or a UTC time such as 2026-06-21T12:00:00Z, not \"2026-06-21T14:00:00+02:00\".\n"},
        {"--sun-at 2026-06-21T12:00Z --sun-lat 5",
         "--sun-at places the sun itself: give it without --sun-lat and --sun-lon.\n"},
        {"--sun-lon=5 --sun-at now", "--sun-at places the sun itself: give it without --sun-lat and --sun-lon.\n"},
        {"--video", "--video needs a value.\n"},
        {"--size 0x0", "--size needs the view's width and height in pixels, such as 1920x1080, not \"0x0\".\n"},
        {"--fit --y1 0", "--fit places the 2-D window itself: give it without --x1, --x2, --y1 and --y2.\n"},
    };
    for (const auto& r : refused) {
        const ToolRun run = RunTool(pictures, r.arguments);
        EXPECT_EQ(run.status, 1) << r.arguments;
        EXPECT_EQ(run.err, r.message);
    }
    // Asking for help is no error: the status is 0 and the text goes to the normal output.
    const ToolRun help = RunTool(pictures, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--frames N"), std::string::npos) << help.out;
}

} // namespace
