#pragma once

#include "utc_moment.h"

// One alarm on the wall clock, for a process that sleeps until it rings:
// a Linux timerfd on CLOCK_REALTIME, armed for an absolute second, so that
// it rings at that second of the wall clock however long the machine slept
// in between (a monotonic timer would ring late by the time slept). It also
// rings when the clock is set or the machine wakes from sleep (the kernel
// cancels such a timer then), so the caller can look at the clocks at once.
// The descriptor is for the caller's event loop to watch for reading.
class WallClockAlarm {
public:
    // Raises GlobeError where the system gives no timer.
    WallClockAlarm();
    ~WallClockAlarm();
    WallClockAlarm(const WallClockAlarm&) = delete;
    WallClockAlarm& operator=(const WallClockAlarm&) = delete;

    int descriptor() const { return fd_; }

    // Rings at `moment` (at once if it has passed), replacing any earlier arming.
    void armAt(UtcSeconds moment);
    // Takes the ring off the descriptor once it is readable; the alarm is then
    // disarmed until armed again.
    void acknowledge();

private:
    int fd_ = -1;
};
