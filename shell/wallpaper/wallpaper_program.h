#pragma once

#include "renewal_schedule.h"
#include "session_environment.h"
#include "still_painter.h"
#include "wall_clock_alarm.h"
#include "wallpaper_options.h"
#include "wallpaper_renewal.h"

#include <QObject>
#include <QTimer>

#include <iosfwd>
#include <memory>
#include <optional>

class InstanceLock;
class QScreen;
class QSocketNotifier;

// globe --wallpaper in a running application of the window system: the
// screens as Qt knows them (on X11 and Wayland alike), the renewals, and
// between them a sleep in the event loop on one alarm of the wall clock
// (renewal_schedule.h), woken early only by a wake from sleep, a clock set,
// or screens added, removed or changed (gathered for a second, so one
// change of the layout is one renewal).
class WallpaperService : public QObject {
public:
    // Makes the state folder and takes the lock in it; raises GlobeError
    // where either fails (another wallpaper running among them).
    WallpaperService(const WallpaperOptions& options, const SessionEnvironment& session, StillPainter painter,
                     std::ostream& out, std::ostream& err);
    ~WallpaperService() override;

    // One renewal now; whether it set the background (or wrote the pictures,
    // for --wallpaper-file-only) without a fault.
    bool renewOnce();
    // The first renewal now, then one at each period and after each wake
    // or change of the screens, for as long as the event loop runs.
    void keepTrue();

    // The screens in device pixels, the primary one marked.
    static std::vector<ScreenShape> Screens();

private:
    void renewAndReschedule();
    void alarmRang();
    void watchScreen(QScreen* screen);
    void report(const RenewalOutcome& outcome) const;

    WallpaperOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<WallpaperSetter> setter_;
    std::optional<WallpaperRenewal> renewal_;
    RenewalSchedule schedule_;
    std::unique_ptr<WallClockAlarm> alarm_;
    std::unique_ptr<QSocketNotifier> alarmNotifier_;
    QTimer screensSettle_;
};

// The program as `globe --wallpaper ...` runs it, from the options to its
// exit status: 0 when every renewal of --once set the background, else 1.
// Without a painter, the still the program's core draws from the pictures
// beside the executable.
int RunWallpaper(int& argc, char* argv[], const WallpaperOptions& options, StillPainter painter = {});
