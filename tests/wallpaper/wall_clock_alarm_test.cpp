#include "wall_clock_alarm.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace {

// Whether the alarm's descriptor is readable within that many milliseconds.
bool Rings(const WallClockAlarm& alarm, int withinMs)
{
    pollfd watched{alarm.descriptor(), POLLIN, 0};
    return poll(&watched, 1, withinMs) == 1;
}

TEST(WallClockAlarm, RingsForAMomentPassedAndNotBeforeOneToCome)
{
    WallClockAlarm alarm;
    alarm.armAt(UtcNow() + 3600);
    EXPECT_FALSE(Rings(alarm, 0));
    // A moment already passed (a renewal due while the machine slept) rings at once.
    alarm.armAt(UtcNow() - 10);
    EXPECT_TRUE(Rings(alarm, 5000));
    alarm.acknowledge();
    EXPECT_FALSE(Rings(alarm, 0));
    alarm.armAt(0);
    EXPECT_TRUE(Rings(alarm, 5000));
}

} // namespace
