#include "compose_frame.h"
#include "frame_loop.h"
#include "scripted_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One globe pixel in a small view image, so that frames are quick.
std::unique_ptr<Globe> SmallGlobe()
{
    auto globe = std::make_unique<Globe>();
    globe->viewImage.resize(700, 760);
    globe->FormOfTexture.ImageTextura.resize(16, 8);
    globe->FormOfTexture.ImageHelp.resize(16, 8);
    globe->FormOfTexture.setImageLights(Image24(16, 8));
    globe->buffers.fitView(700, 760);
    globe->buffers.SurfacePoints(60, 140) = {1.0, 0.0, 0.0};
    globe->buffers.writeTexCoords()(60, 140) = {15, 0};
    return globe;
}

// The loop on its own serves no Start.
bool ServeNoStart() { return false; }

// The frames of a run as its beats make them, with the host's event step
// between two, until Stop.
void RunFrameLoop(Globe& globe, ScriptedHost& host, const std::function<bool()>& serveStart)
{
    FrameComposing frames = ProgramFrames();
    ShowFrameOfTheBeat(globe, host, frames);
    do
        host.eventStep();
    while (NextBeat(globe, host, serveStart, frames));
}

TEST(RunFrameLoop, ComposesShowsRunsEventsAndTurnsUntilStop)
{
    auto globe = SmallGlobe();
    ScriptedHost host(*globe);
    std::vector<int> columnsSeenByEvents;
    const auto seeColumn = [&] {
        columnsSeenByEvents.push_back(globe->buffers.TexCoords(60, 140).u);
    };
    for (int step = 0; step < 3; ++step)
        host.script[step] = seeColumn;
    host.script[2] = [&] {
        seeColumn();
        host.pressStop();
    };

    RunFrameLoop(*globe, host, ServeNoStart);

    EXPECT_EQ(host.log, FramesLog(3));
    // The turn comes after the event step; 15 - 8 = 7 is not wrapped. Stop
    // ends the loop before the last frame's turn: the stopped globe stands at
    // the turn of the frame it shows.
    EXPECT_EQ(columnsSeenByEvents, (std::vector<int>{15, 11, 7}));
    EXPECT_EQ(globe->buffers.TexCoords(60, 140).u, 7);
}

// A frame tells the host the globe's bounds, taken together with those of
// the frame shown before: where a recompute moved the globe, the pixels it
// left show the background again.
TEST(RunFrameLoop, AFrameShowsWhereTheGlobeIsAndWhereItWas)
{
    auto globe = SmallGlobe();
    ScriptedHost host(*globe);
    FrameComposing frames = ProgramFrames();
    ShowFrameOfTheBeat(*globe, host, frames);
    PixelGrids& grids = globe->buffers.writeGrids();
    grids.SurfacePoints(60, 140) = {};
    grids.SurfacePoints(200, 300) = grids.SurfacePoints(201, 300) = {1.0, 0.0, 0.0};
    ShowFrameOfTheBeat(*globe, host, frames);
    ShowFrameOfTheBeat(*globe, host, frames);
    EXPECT_EQ(host.shownRegions, (std::vector<ViewRect>{{140, 140, 60, 60}, {140, 300, 60, 201}, {300, 300, 200, 201}}));
}

TEST(RunFrameLoop, AStopAlreadySetStillLetsOneFrameRun)
{
    auto globe = SmallGlobe();
    globe->runControl.requestStop();
    ScriptedHost host(*globe);
    RunFrameLoop(*globe, host, ServeNoStart);
    EXPECT_EQ(host.frames, 1);
    EXPECT_EQ(globe->buffers.TexCoords(60, 140).u, 15);
}

} // namespace
