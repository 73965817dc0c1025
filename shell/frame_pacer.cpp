#include "frame_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
constexpr double kFallbackRefreshHz = 60.0;
}

std::chrono::nanoseconds FramePacer::refreshPeriod() const
{
    const QScreen* screen = window_.screen();
    const double hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : kFallbackRefreshHz;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hz));
}

void FramePacer::runEventsUntilNextRefresh()
{
    QCoreApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    const std::chrono::nanoseconds period = refreshPeriod();
    // A frame that came late (a Start served between two frames, a slow machine) starts a new beat
    // instead of trying to catch up with frames that were never shown.
    nextRefresh_ = nextRefresh_ + period > now ? nextRefresh_ + period : now + period;

    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextRefresh_ - Clock::now());
    if (wait.count() <= 0)
        return;
    QEventLoop waiting;
    QTimer::singleShot(wait, Qt::PreciseTimer, &waiting, &QEventLoop::quit);
    waiting.exec();
}
