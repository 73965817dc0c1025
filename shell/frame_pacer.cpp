#include "frame_pacer.h"

#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr double kFallbackRefreshHz = 60.0;

class SteadyPacerClock : public PacerClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void wakeAt(TimePoint moment, std::function<void()> wake) override
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - now());
        QTimer::singleShot(std::max(wait, std::chrono::milliseconds::zero()), Qt::PreciseTimer, &timers_,
                           std::move(wake));
    }

private:
    QObject timers_; // a wake-up still due when the pacer goes is dropped with it
};

} // namespace

FramePacer::FramePacer(const QWidget& window, std::function<bool()> beat)
    : window_(window), beat_(std::move(beat)), clock_(std::make_unique<SteadyPacerClock>())
{
}

FramePacer::~FramePacer() = default;

void FramePacer::setClock(std::unique_ptr<PacerClock> clock)
{
    clock_ = std::move(clock);
    if (std::exchange(asked_, false))
        beatAtNextRefresh();
}

std::chrono::nanoseconds FramePacer::refreshPeriod() const
{
    const QScreen* screen = window_.screen();
    const double hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : kFallbackRefreshHz;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hz));
}

void FramePacer::beatAtNextRefresh()
{
    if (asked_)
        return;
    asked_ = true;
    const PacerClock::TimePoint now = clock_->now();
    const std::chrono::nanoseconds period = refreshPeriod();
    // A frame that missed one refresh (a tilt of a large view that takes a
    // little longer than a refresh) is followed at the refresh after, so the
    // screen keeps an even pace at half its rate. One that came later than
    // that (a Start served in its beat, a busy machine) starts a new beat
    // instead of trying to catch up with frames that were never shown.
    const PacerClock::TimePoint due = nextRefresh_ + period;
    if (due > now)
        nextRefresh_ = due;
    else if (due + period > now)
        nextRefresh_ = due + period;
    else
        nextRefresh_ = now + period;
    clock_->wakeAt(nextRefresh_, [this] { beatNow(); });
}

void FramePacer::beatNow()
{
    asked_ = false;
    if (beat_())
        beatAtNextRefresh();
}
