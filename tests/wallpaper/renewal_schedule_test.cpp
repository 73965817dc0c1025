#include "renewal_schedule.h"

#include "utc_moment.h"

#include <gtest/gtest.h>

namespace {

UtcSeconds At(const char* text) { return ParseUtcMoment(text); }

TEST(RenewalSchedule, NextWholeMultipleIsTheFirstOneStrictlyAfter)
{
    struct Case {
        const char* now;
        int period;
        const char* next;
    } const cases[] = {
        {"2026-12-19T12:03:20Z", 10, "2026-12-19T12:10:00Z"},
        {"2026-12-19T12:09:59Z", 10, "2026-12-19T12:10:00Z"},
        {"2026-12-19T12:10:00Z", 10, "2026-12-19T12:20:00Z"}, // renewed on the mark: the next mark
        {"2026-12-19T12:10:01Z", 1, "2026-12-19T12:11:00Z"},
        {"2026-12-19T23:59:59Z", 60, "2026-12-20T00:00:00Z"},
        {"2026-12-19T12:00:00Z", 1440, "2026-12-20T00:00:00Z"},
        {"2026-12-31T23:56:00Z", 7, "2027-01-01T00:02:00Z"}, // multiples of 7 minutes since 1970, not of the day
        {"1969-12-31T23:59:59Z", 10, "1970-01-01T00:00:00Z"},
        {"1969-12-31T23:45:00Z", 10, "1969-12-31T23:50:00Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextWholeMultiple(At(c.now), c.period), At(c.next)) << c.now << " every " << c.period;
}

TEST(RenewalSchedule, ClockJumpIsTheWallClockGoingItsOwnWay)
{
    const ClockReading before{1'000'000'000, 50'000};
    struct Case {
        std::int64_t wallStep, monotonicStep;
        bool jumped;
    } const cases[] = {
        {600'000, 600'000, false},      // ten minutes on both
        {600'000 + 4'999, 600'000, false}, // an adjustment of the clock
        {600'000 + 5'000, 600'000, true},
        {3'600'000, 2'000, true},       // an hour asleep
        {-3'600'000, 1'000, true},      // the clock set back an hour
        {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockJumped(before, {before.wallMs + c.wallStep, before.monotonicMs + c.monotonicStep}), c.jumped)
            << c.wallStep << " / " << c.monotonicStep;
}

// A clock stepped by hand through a run: what the alarm would wake the process at.
class SteppedClock {
public:
    explicit SteppedClock(const char* start) : reading_{At(start) * 1000, 7'000'000} {}
    // Both clocks move on: the process was awake.
    ClockReading awake(std::int64_t seconds)
    {
        reading_.wallMs += seconds * 1000;
        reading_.monotonicMs += seconds * 1000;
        return reading_;
    }
    // Only the wall clock moves: the machine slept.
    ClockReading slept(std::int64_t seconds)
    {
        reading_.wallMs += seconds * 1000;
        return reading_;
    }

private:
    ClockReading reading_;
};

TEST(RenewalSchedule, RenewsAtEachMarkAndAtOnceAfterAWake)
{
    SteppedClock clock("2026-12-19T12:03:20Z");
    RenewalSchedule schedule(10);
    EXPECT_TRUE(schedule.due(clock.awake(0))); // the first renewal comes at once
    EXPECT_EQ(schedule.renewed(clock.awake(2)), At("2026-12-19T12:10:00Z"));

    // The clock set by a second while waiting: not due, the same mark kept.
    EXPECT_FALSE(schedule.due(clock.slept(1)));
    EXPECT_EQ(schedule.nextDue(), At("2026-12-19T12:10:00Z"));

    // The mark comes.
    EXPECT_TRUE(schedule.due(clock.awake(397))); // 12:10:00
    EXPECT_EQ(schedule.renewed(clock.awake(1)), At("2026-12-19T12:20:00Z"));

    // Asleep from 12:12 for three minutes: at the wake it is 12:15:01, before
    // the mark, and due all the same.
    clock.awake(119);
    EXPECT_TRUE(schedule.due(clock.slept(180)));
    EXPECT_EQ(schedule.renewed(clock.awake(1)), At("2026-12-19T12:20:00Z"));
    EXPECT_FALSE(schedule.due(clock.awake(60)));

    // Asleep past several marks: due, and the next mark counted from the wake.
    EXPECT_TRUE(schedule.due(clock.slept(3 * 3600)));
    EXPECT_EQ(schedule.renewed(clock.awake(0)), At("2026-12-19T15:20:00Z"));
}

TEST(RenewalSchedule, ClockSetBackRenewsAndCountsFromTheNewTime)
{
    SteppedClock clock("2026-12-19T12:03:20Z");
    RenewalSchedule schedule(10);
    schedule.renewed(clock.awake(0));
    EXPECT_TRUE(schedule.due(clock.slept(-3600))); // 11:03:20
    EXPECT_EQ(schedule.renewed(clock.awake(0)), At("2026-12-19T11:10:00Z"));
}

} // namespace
