#pragma once

#include "utc_moment.h"

#include <cstdint>

// When a wallpaper that keeps itself true is drawn again: at each whole
// multiple of its period on the wall clock (every 10 minutes: at :00, :10,
// :20 ... UTC), and at once when the wall clock has moved against the
// monotonic clock since the last renewal, which is what waking from sleep
// looks like (the monotonic clock stands still while the machine sleeps) and
// what setting the clock does.

// Both clocks read at one moment, in milliseconds: the wall clock since
// 1970-01-01T00:00Z, the monotonic clock since some fixed moment of its own.
struct ClockReading {
    std::int64_t wallMs = 0;
    std::int64_t monotonicMs = 0;
};

ClockReading ReadClocks();

// The first whole multiple of the period strictly after `now`:
//   12:03:20 every 10 -> 12:10:00;  12:10:00 every 10 -> 12:20:00;
//   23:59:59 every 60 -> 00:00:00 of the next day; before 1970 alike.
UtcSeconds NextWholeMultiple(UtcSeconds now, int periodMinutes);

// A jump larger than this between the two clocks is a wake or a clock set;
// a smaller one is the clock's own adjustment and changes no picture.
inline constexpr std::int64_t kClockJumpMs = 5000;

// Whether the wall clock went its own way by kClockJumpMs or more between the
// two readings, forward (a sleep, a clock set ahead) or back.
bool ClockJumped(ClockReading before, ClockReading after);

// The schedule of one running wallpaper: told each renewal, it says when the
// next is due and whether a moment the process woke at is one to renew at.
class RenewalSchedule {
public:
    explicit RenewalSchedule(int periodMinutes) : periodMinutes_(periodMinutes) {}

    // A renewal was made at `at`; returns the wall-clock second the next is due.
    UtcSeconds renewed(ClockReading at);
    // Whether to renew at `now`: the next is due, or the clocks jumped since the
    // last renewal. Before the first renewal, always.
    bool due(ClockReading now) const;
    UtcSeconds nextDue() const { return nextDue_; }

private:
    int periodMinutes_;
    bool renewedOnce_ = false;
    ClockReading lastRenewal_;
    UtcSeconds nextDue_ = 0;
};
