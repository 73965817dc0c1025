#include "frame_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr double kFallbackRefreshHz = 60.0;

class SteadyPacerClock : public PacerClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void runEventsUntil(TimePoint moment) override
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - now());
        if (wait.count() <= 0)
            return;
        QEventLoop waiting;
        QTimer::singleShot(wait, Qt::PreciseTimer, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
};

} // namespace

FramePacer::FramePacer(const QWidget& window) : window_(window), clock_(std::make_unique<SteadyPacerClock>()) {}

FramePacer::~FramePacer() = default;

std::chrono::nanoseconds FramePacer::refreshPeriod() const
{
    const QScreen* screen = window_.screen();
    const double hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : kFallbackRefreshHz;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hz));
}

void FramePacer::runEventsUntilNextRefresh()
{
    QCoreApplication::processEvents();

    const PacerClock::TimePoint now = clock_->now();
    const std::chrono::nanoseconds period = refreshPeriod();
    // A frame that came late (a Start served between two frames, a slow machine) starts a new beat
    // instead of trying to catch up with frames that were never shown.
    nextRefresh_ = nextRefresh_ + period > now ? nextRefresh_ + period : now + period;
    clock_->runEventsUntil(nextRefresh_);
}
