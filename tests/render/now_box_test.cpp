#include "now_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Any second of a minute gives the sun of the minute's start and the seconds
// to the next one, before 1970 and across a year's end too.
TEST(NowBox, GivesTheSunOfTheMinutesStartAndTheSecondsToTheNext)
{
    const struct {
        const char* now;
        const char* minute;
        UtcSeconds secondsLeft;
    } cases[] = {
        {"2026-06-21T12:00:00Z", "2026-06-21T12:00:00Z", 60},
        {"2026-06-21T12:00:59Z", "2026-06-21T12:00:00Z", 1},
        {"2026-12-31T23:59:30Z", "2026-12-31T23:59:00Z", 30},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:00Z", 1},
    };
    for (const auto& c : cases) {
        const SunOfMinute sun = SunOfMinuteAt(ParseUtcMoment(c.now));
        const SunBoxTexts expected = SunBoxTextsAt(ParseUtcMoment(c.minute));
        EXPECT_EQ(sun.texts.latitude, expected.latitude) << c.now;
        EXPECT_EQ(sun.texts.longitude, expected.longitude) << c.now;
        EXPECT_EQ(sun.secondsLeft, c.secondsLeft) << c.now;
    }
    EXPECT_EQ(SunOfMinuteAt(ParseUtcMoment("2026-06-21T12:00:59Z")).texts.longitude, ".46");
}

// The boxes the "now" box wrote reach a turning globe as a gesture's would;
// a globe standing still waits for the next Start.
TEST(NowBox, ATurningGlobeTakesTheNewBoxesAndAStillOneWaits)
{
    ParameterTexts boxes;
    boxes.SunLatit = "23.4381";
    boxes.SunLongit = "0.4561";
    for (const bool turning : {true, false}) {
        Globe globe;
        globe.hand.viewComputed();
        auto command = turning ? globe.runControl.requestStart() : std::nullopt;
        TakeSunOfNow(globe, boxes);
        const std::optional<HandChange> change = globe.hand.take();
        ASSERT_EQ(change.has_value(), turning);
        if (turning) {
            EXPECT_EQ(change->texts, boxes);
        }
    }
}

} // namespace
