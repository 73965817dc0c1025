#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

// The time a frame pacer keeps: the moment now, and a wake-up from the event
// loop at a moment, the window's events running meanwhile. The program uses
// the steady clock and a precise timer; tests put a clock of their own in its
// place.
class PacerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PacerClock() = default;
    virtual TimePoint now() const = 0;
    // Calls wake from the event loop at `moment`, or as soon as the pending
    // events have run when it has passed.
    virtual void wakeAt(TimePoint moment, std::function<void()> wake) = 0;
};

// Gives a run its beats from the event loop, one at each refresh of the
// screen a window is on, so that the globe turns by one step per refresh on
// every machine instead of as fast as frames can be composed. Between two
// beats the event loop handles the windows' events; a beat itself runs none.
class FramePacer {
public:
    // beat returns whether the run wants another.
    FramePacer(const QWidget& window, std::function<bool()> beat);
    ~FramePacer();

    // A beat asked for meanwhile is asked of the new clock.
    void setClock(std::unique_ptr<PacerClock> clock);

    // Asks for a beat at the next refresh, unless one is asked for already.
    void beatAtNextRefresh();
    std::chrono::nanoseconds refreshPeriod() const;

private:
    void beatNow();

    const QWidget& window_;
    std::function<bool()> beat_;
    std::unique_ptr<PacerClock> clock_;
    PacerClock::TimePoint nextRefresh_{};
    bool asked_ = false;
};
