#include "render_options.h"

#include "globe_error.h"
#include "panel_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

RenderOptions Parsed(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "globe-render");
    return ParseRenderOptions(int(arguments.size()), arguments.data());
}

TEST(FramesToRun, AVideoHoldsOneWholeTurnUnlessFramesAreGiven)
{
    const struct {
        std::vector<const char*> arguments;
        int dayMapWidth;
        int frames;
    } cases[] = {
        {{"--video", "v.mp4"}, 2048, 512}, // 2047 columns to pass, four a frame
        {{"--video", "v.mp4"}, 2049, 512},
        {{"--video", "v.mp4"}, 2050, 513},
        {{"--video", "v.mp4"}, 16, 4},
        {{"--video", "v.mp4"}, 5, 1},
        {{"--video", "v.mp4"}, 1, 1},
        {{"--video", "v.mp4", "--out", "f"}, 16, 4},
        {{"--video", "v.mp4", "--frames", "3"}, 2048, 3},
        {{"--out", "f"}, 2048, 1},
        {{"--frames", "7"}, 2048, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramesToRun(Parsed(c.arguments), c.dayMapWidth), c.frames)
            << c.arguments[0] << " ... " << c.arguments.size() << " words, map " << c.dayMapWidth;
}

// Every box of the panel is an option of its name, listed in --help with its
// default; the switches the core reads are options too, the "now" box is not.
TEST(RenderOptions, ThePanelsBoxesAndSwitchesAreOptions)
{
    const std::string usage = RenderUsage();
    for (const BoxRow& box : kBoxes) {
        const std::string option = std::string("--").append(box.name);
        EXPECT_EQ(Parsed({option.c_str(), "7x"}).texts.*box.field, "7x") << option;
        EXPECT_NE(usage.find(option + " TEXT"), std::string::npos) << option;
        const std::string inBrackets = std::string("(").append(box.defaultText).append(")");
        EXPECT_NE(usage.find(inBrackets), std::string::npos) << option;
    }
    const RenderOptions ticked = Parsed({"--sun", "--lights", "--clouds"});
    EXPECT_TRUE(ticked.sun && ticked.lights && ticked.clouds);
    EXPECT_NE(usage.find("--lights "), std::string::npos);
    EXPECT_THROW(Parsed({"--sun-now"}), GlobeError);
}

// A single frame without a video is a still; --look-at takes a place, and
// leaves the observer's latitude to it alone.
TEST(RenderOptions, ASingleFrameIsAStillSeenFromTheLookAt)
{
    EXPECT_TRUE(DrawsAStill(Parsed({})));
    EXPECT_TRUE(DrawsAStill(Parsed({"--frames", "1", "--out", "x"})));
    EXPECT_FALSE(DrawsAStill(Parsed({"--frames", "2"})));
    EXPECT_FALSE(DrawsAStill(Parsed({"--video", "v.mkv", "--frames", "1"})));
    const RenderOptions seen = Parsed({"--look-at", "47.5,19"});
    ASSERT_TRUE(seen.lookAt.has_value());
    EXPECT_EQ(seen.lookAt->longitude, 19.0);
    EXPECT_TRUE(Parsed({"--look-at=sun"}).lookAt->underTheSun);
    EXPECT_FALSE(Parsed({}).lookAt.has_value());
    EXPECT_THROW(Parsed({"--look-at", "95,0"}), GlobeError);
    EXPECT_THROW(Parsed({"--look-at", "47.5,19", "--obs-lat", "30"}), GlobeError);
}

// --size takes the width, an "x" and the height, each a whole number of at
// least 1; anything else is refused, naming the option and what it got.
// Whether the view can take the size is the Start's to say.
TEST(RenderOptions, SizeIsTwoWholeNumbersAroundAnX)
{
    EXPECT_FALSE(Parsed({}).size);
    EXPECT_EQ(Parsed({"--size", "1920x1080"}).size, (ViewSize{1920, 1080}));
    EXPECT_EQ(Parsed({"--size=16x16"}).size, (ViewSize{16, 16}));
    EXPECT_EQ(Parsed({"--size", "100000x3"}).size, (ViewSize{100000, 3}));
    for (const char* text : {"0x0", "x", "-5x10", "10x-5", "+5x10", "axb", "1920", "1920x", "x1080", "1920X1080",
                             "1920x1080x2", "1920 x1080", " 1920x1080", "1e3x1e3", "99999999999x5", ""}) {
        try {
            Parsed({"--size", text});
            ADD_FAILURE() << text;
        } catch (const GlobeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "--size needs the view's width and height in pixels, such as 1920x1080, not \"" +
                          std::string(text) + "\"");
        }
    }
    EXPECT_THROW(Parsed({"--size"}), GlobeError);
}

// --fit writes the 2-D window itself: none of its four boxes goes with it.
TEST(RenderOptions, FitGoesWithoutTheBoxesOfTheWindow)
{
    EXPECT_TRUE(Parsed({"--fit", "--obs-lat", "-35", "--size", "800x900"}).fit);
    EXPECT_FALSE(Parsed({}).fit);
    for (const char* edge : {"--x1", "--x2", "--y1", "--y2"})
        EXPECT_THROW(Parsed({edge, "1", "--fit"}), GlobeError) << edge;
    EXPECT_THROW(Parsed({"--fit=yes"}), GlobeError);
}

} // namespace
