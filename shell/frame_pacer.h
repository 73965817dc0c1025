#pragma once

#include <chrono>

class QWidget;

// Lets window events run until the next refresh of the screen a window is on, so
// that the globe turns by one step per refresh on every machine instead of as fast
// as frames can be composed.
class FramePacer {
public:
    explicit FramePacer(const QWidget& window) : window_(window) {}

    // Runs the pending events, then goes on handling events until the next refresh.
    void runEventsUntilNextRefresh();

private:
    std::chrono::nanoseconds refreshPeriod() const;

    const QWidget& window_;
    std::chrono::steady_clock::time_point nextRefresh_{};
};
