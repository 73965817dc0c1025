#include "floor_frame.h"
#include "frame/frame_twins.h"
#include "literal_frame_step.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The floor frame reads each globe pixel's day texel where the program's
// frame with the sun off reads it, and shows it as that frame does: frame
// after frame as the globe turns, straight from the day map or, on a clouds
// map of another size, through the texture holder. So the floor program
// turns as the program does.
TEST(FloorFrame, ShowsTheFramesOfTheSunOffAsTheGlobeTurns)
{
    const struct {
        const char* name;
        int width, height; // of the map the frames read, beside a 512 x 256 day map
    } maps[] = {{"the day map", 512, 256}, {"a clouds map of another size", 300, 100}};
    for (const auto& map : maps) {
        FrameTwins twins(FrameKernel::Portable, 512, 256);
        twins.both([&](Globe& globe) { globe.FormOfTexture.ImageHelp = NoiseMap(map.width, map.height, 4); });
        for (int frame = 0; frame < 4; ++frame) {
            ComposeFloorFrame(*twins.program);
            LiteralComposeFrame(*twins.literal, FrameSwitches{}, twins.literal->random);
            EXPECT_TRUE(twins.program->viewImage == twins.literal->viewImage) << map.name << ", frame " << frame;
            twins.turn();
        }
        twins.expectSameTexCoords(map.name);
    }
}

} // namespace
