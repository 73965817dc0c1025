/*
 * Decides when to renew from paired readings of the wall and monotonic clocks. renewed() stores
 * the reading and the next due second, and due() checks a later reading against both.
 */
#include "renewal_schedule.h"

#include <chrono>
#include <cstdlib>

namespace {

// Division rounding toward minus infinity, for moments before 1970.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    // C++ division truncates toward zero: -1 / 60 is 0 and is corrected to -1, while -60 / 60 is
    // exact and stays -1.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int64_t WallSeconds(ClockReading reading) { return FloorDivide(reading.wallMs, 1000); }

} // namespace

ClockReading ReadClocks()
{
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(),
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()};
}

UtcSeconds NextWholeMultiple(UtcSeconds now, int periodMinutes)
{
    const std::int64_t period = std::int64_t(periodMinutes) * 60;
    return (FloorDivide(now, period) + 1) * period;
}

bool ClockJumped(ClockReading before, ClockReading after)
{
    const std::int64_t wall = after.wallMs - before.wallMs;
    const std::int64_t monotonic = after.monotonicMs - before.monotonicMs;
    // The clocks start from different moments, so only their advances can be compared.
    return std::llabs(wall - monotonic) >= kClockJumpMs;
}

UtcSeconds RenewalSchedule::renewed(ClockReading at)
{
    renewedOnce_ = true;
    lastRenewal_ = at;
    nextDue_ = NextWholeMultiple(WallSeconds(at), periodMinutes_);
    return nextDue_;
}

bool RenewalSchedule::due(ClockReading now) const
{
    // After the clock is set back the due second lies far ahead, and only the jump test catches
    // it.
    return !renewedOnce_ || WallSeconds(now) >= nextDue_ || ClockJumped(lastRenewal_, now);
}
