#include "render_options.h"

#include <gtest/gtest.h>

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

} // namespace
