#pragma once

#include <chrono>
#include <memory>

class QWidget;

// The time a frame pacer keeps: the moment now, and a wait that lets window
// events run until a moment. The program uses the steady clock; tests put a
// clock of their own in its place.
class PacerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PacerClock() = default;
    virtual TimePoint now() const = 0;
    virtual void runEventsUntil(TimePoint moment) = 0;
};

// Lets window events run until the next refresh of the screen a window is on, so
// that the globe turns by one step per refresh on every machine instead of as fast
// as frames can be composed.
class FramePacer {
public:
    explicit FramePacer(const QWidget& window);
    ~FramePacer();

    void setClock(std::unique_ptr<PacerClock> clock) { clock_ = std::move(clock); }

    // Runs the pending events, then goes on handling events until the next refresh.
    void runEventsUntilNextRefresh();
    std::chrono::nanoseconds refreshPeriod() const;

private:
    const QWidget& window_;
    std::unique_ptr<PacerClock> clock_;
    PacerClock::TimePoint nextRefresh_{};
};
