/*
 * Checks the sun placed by a moment: the line told about it, the texts for its latitude and
 * longitude boxes, and the frames drawn from them. Two tests call PlaceSunAt directly; the other
 * two start the tool on a PictureFolder and read its exit status, printed line and PNG files.
 */
#include "picture_folder.h"
#include "sun_at.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(SunAt, TellsTheMomentAndFillsTheBoxesWithTheNumbersItPrints)
{
    const struct {
        const char* moment;
        const char* line;
        const char* latitude;
        const char* longitude;
    } cases[] = {
        {"2026-06-21T12:00:00Z", "sun at 2026-06-21T12:00:00Z: latitude 23.44, longitude .46", "23.44", ".46"},
        {"2026-12-21T20:50Z", "sun at 2026-12-21T20:50:00Z: latitude -23.44, longitude -132.9", "-23.44", "-132.9"},
        // Longitude -0.0000236: a sun over the meridian of Greenwich reads 0, unsigned.
        {"2026-06-10T11:59:29Z", "sun at 2026-06-10T11:59:29Z: latitude 23.03, longitude 0", "23.03", "0"},
    };
    // The present moment passed here is 0, which a written moment must not depend on. The second
    // case leaves out the seconds, and the line tells them as :00.
    for (const auto& c : cases) {
        const SunAtPlacement sun = PlaceSunAt(c.moment, 0);
        EXPECT_EQ(sun.line, c.line);
        EXPECT_EQ(sun.latitudeText, c.latitude);
        EXPECT_EQ(sun.longitudeText, c.longitude);
    }
}

TEST(SunAt, NowIsTheMomentGiven)
{
    const UtcSeconds solstice = ParseUtcMoment("2026-06-21T12:00:00Z");
    EXPECT_EQ(PlaceSunAt("now", solstice).line, PlaceSunAt("2026-06-21T12:00:00Z", 0).line);
}

TEST(SunAt, TheRunIsTheOneWithThePrintedNumbersTyped)
{
    PictureFolder pictures;
    const std::string scene = "--dir " + pictures.dir() + " --sun --lights --frames 2 --out ";
    const ToolRun placed = RunTool(pictures, scene + pictures.path("placed") + " --sun-at 2026-12-21T20:50Z");
    ASSERT_EQ(placed.status, 0) << placed.err;
    EXPECT_TRUE(placed.out.starts_with("sun at 2026-12-21T20:50:00Z: latitude -23.44, longitude -132.9\n"))
        << placed.out;
    const ToolRun typed =
        RunTool(pictures, scene + pictures.path("typed") + " --sun-lat -23.44 --sun-lon -132.9");
    ASSERT_EQ(typed.status, 0) << typed.err;
    // A sun 0.4 degrees further east, as a control: without it, equal frames could also mean that
    // the longitude changes nothing in the picture.
    const ToolRun other = RunTool(pictures, scene + pictures.path("other") + " --sun-lat -23.44 --sun-lon -132.5");
    ASSERT_EQ(other.status, 0) << other.err;
    for (const char* frame : {"-0.png", "-1.png"}) {
        const Image24 placedFrame = Loaded(pictures.path("placed") + frame);
        EXPECT_TRUE(placedFrame == Loaded(pictures.path("typed") + frame)) << frame;
        EXPECT_FALSE(placedFrame == Loaded(pictures.path("other") + frame)) << frame << ": the test sees the sun move";
    }
}

TEST(SunAt, NowIsTheClockOfTheRun)
{
    using namespace std::chrono;
    PictureFolder pictures;
    // Floored because the printed moment has no fraction: in a run begun at 10.9 s the tool may
    // print 10, which an unfloored 10.9 would exceed.
    const UtcSeconds before = floor<seconds>(system_clock::now()).time_since_epoch().count();
    const ToolRun run = RunTool(pictures, "--dir " + pictures.dir() + " --sun-at now");
    const UtcSeconds after = floor<seconds>(system_clock::now()).time_since_epoch().count();
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.out.starts_with("sun at ")) << run.out;
    // "sun at " is 7 characters. With the Z at index 26, 26 + 1 - 7 = 20 characters are cut out,
    // the moment with its Z.
    const std::string moment = run.out.substr(7, run.out.find("Z:") + 1 - 7);
    const UtcSeconds printed = ParseUtcMoment(moment);
    EXPECT_LE(before, printed) << moment;
    EXPECT_LE(printed, after) << moment;
}

} // namespace
