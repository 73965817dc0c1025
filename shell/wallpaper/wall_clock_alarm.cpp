#include "wall_clock_alarm.h"

#include "globe_error.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what)
{
    throw GlobeError(std::string("The wall-clock timer cannot be ") + what + ": " + std::strerror(errno));
}

} // namespace

WallClockAlarm::WallClockAlarm() : fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (fd_ < 0)
        Fail("made");
}

WallClockAlarm::~WallClockAlarm() { close(fd_); }

void WallClockAlarm::armAt(UtcSeconds moment)
{
    itimerspec when{};
    // Zero would disarm it: a moment at or before the epoch rings a nanosecond after.
    when.it_value.tv_sec = moment > 0 ? time_t(moment) : 0;
    when.it_value.tv_nsec = moment > 0 ? 0 : 1;
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0)
        Fail("armed");
}

void WallClockAlarm::acknowledge()
{
    std::uint64_t rings = 0;
    // ECANCELED is the clock set or a wake; EAGAIN a ring already taken. Either
    // way the caller looks at the clocks next.
    if (read(fd_, &rings, sizeof rings) < 0 && errno != ECANCELED && errno != EAGAIN)
        Fail("read");
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
}
