/*
 * Runs the wallpaper as a Qt application without a window. RunWallpaper picks the window system,
 * creates the application and then the service, which renews once or stays in the event loop.
 * There, two sources lead to a renewal: the wall-clock alarm, and the settle timer that screen
 * changes restart. Both go through renewAndReschedule, which draws, reports and arms the alarm
 * again. Everything runs on the event loop's thread, so renewals do not overlap.
 */
#include "wallpaper_program.h"

#include "first_frame_still.h"
#include "globe_error.h"
#include "instance_lock.h"
#include "picture_files.h"
#include "program_dir.h"
#include "state_folder.h"
#include "x_root_setter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <malloc.h>

#include <cmath>
#include <iostream>

namespace {

constexpr const char* kPrefix = "globe --wallpaper: ";
// Counted from the last change: changes at 0, 300 and 600 ms give one renewal at about 1600 ms.
constexpr int kScreensSettleMs = 1000;

// An empty reason tells WallpaperRenewal that having no setter is no fault.
std::string NoSetterReason(const WallpaperOptions& options, const DesktopChoice& choice)
{
    if (options.fileOnly)
        return "";
    return "no desktop recognised to set the background on (" + choice.reason +
           "; tried GNOME, Budgie, Cinnamon, KDE Plasma, sway and the X root window); the pictures are only written";
}

// 1536 units at a ratio of 1.25 are 1920 pixels; rounding keeps a product just below a whole
// number from losing a pixel.
int DevicePixels(int length, qreal ratio) { return int(std::lround(length * ratio)); }

// Qt's window system for the session: Wayland's where the session is one
// (its outputs' names are the compositor's), else X11's; none without a display.
void ChoosePlatform(const SessionEnvironment& session)
{
    // A platform the user has set wins, and the checks below are skipped.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!session.waylandDisplay.empty()) {
        // Qt tries these in order, so X11 is used if the Wayland plugin cannot start.
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
        return;
    }
    if (session.display.empty())
        throw GlobeError("no screens to draw for: neither WAYLAND_DISPLAY nor DISPLAY is set");
    // Checked here because QGuiApplication aborts the process when it cannot connect, which would
    // bypass the error line and exit status of RunWallpaper.
    if (!XDisplayAnswers(session.display))
        throw GlobeError("no screens to draw for: the X display \"" + session.display + "\" does not answer");
}

std::string ProgramFolder()
{
    return ProgramDirOf(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath().toStdString());
}

} // namespace

// The lock is taken before the picture files and the setter are made, and is held as long as the
// service lives. The renewal keeps a plain pointer to the setter, so setter_ must stay declared
// before renewal_ and be destroyed after it.
WallpaperService::WallpaperService(const WallpaperOptions& options, const SessionEnvironment& session,
                                   StillPainter painter, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), schedule_(options.everyMinutes)
{
    const std::string folder = WallpaperStateFolder(session);
    MakeWritableFolder(folder);
    lock_ = std::make_unique<InstanceLock>(folder + "wallpaper.lock");
    const DesktopChoice choice = ChooseDesktop(session);
    if (!options.fileOnly)
        setter_ = MakeSetter(choice.kind, session);
    renewal_.emplace(std::move(painter), PictureFiles(folder), setter_.get(), NoSetterReason(options, choice));
}

// Defined here because the header only forward-declares InstanceLock and QSocketNotifier, and
// unique_ptr needs the complete types to delete them.
WallpaperService::~WallpaperService() = default;

std::vector<ScreenShape> WallpaperService::Screens()
{
    std::vector<ScreenShape> shapes;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        shapes.push_back({screen->name().toStdString(), DevicePixels(area.x(), ratio), DevicePixels(area.y(), ratio),
                          DevicePixels(area.width(), ratio), DevicePixels(area.height(), ratio), screen == primary});
    }
    return shapes;
}

bool WallpaperService::renewOnce()
{
    const RenewalOutcome outcome = renewal_->renew(Screens(), ReadClocks().wallMs / 1000);
    report(outcome);
    // The picture and the Start's buffers are gone; give their pages back
    // to the system, so that the process holds no view-sized memory until
    // the next renewal.
    malloc_trim(0);
    return !outcome.fault;
}

void WallpaperService::report(const RenewalOutcome& outcome) const
{
    if (outcome.fault)
        err_ << kPrefix << *outcome.fault << ".\n";
    else if (setter_ && options_.once)
        out_ << "The background is set through " << setter_->mechanism() << ":\n";
    // Paths are printed after a fault too, since the pictures may be written even when the
    // background was not set. A faultless periodic renewal prints nothing.
    if (outcome.fault || options_.fileOnly || options_.once)
        for (const std::string& path : outcome.paths)
            out_ << path << '\n';
    out_.flush();
}

// Call once, with the event loop to follow. The signals are connected before the first renewal, so
// a screen change that arrives while it draws is handled afterwards.
void WallpaperService::keepTrue()
{
    alarm_ = std::make_unique<WallClockAlarm>();
    alarmNotifier_ = std::make_unique<QSocketNotifier>(alarm_->descriptor(), QSocketNotifier::Read);
    connect(alarmNotifier_.get(), &QSocketNotifier::activated, this, &WallpaperService::alarmRang);

    screensSettle_.setSingleShot(true);
    screensSettle_.setInterval(kScreensSettleMs);
    connect(&screensSettle_, &QTimer::timeout, this, &WallpaperService::renewAndReschedule);
    auto* app = qGuiApp;
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        screensSettle_.start();
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { screensSettle_.start(); });
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { screensSettle_.start(); });
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    renewAndReschedule();
}

void WallpaperService::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { screensSettle_.start(); });
}

// A fault is reported and the schedule goes on: the next period tries again.
void WallpaperService::renewAndReschedule()
{
    renewOnce();
    // The clocks are read again because drawing takes time. Arming replaces the earlier alarm, so
    // a renewal after a screen change also moves the next periodic one.
    alarm_->armAt(schedule_.renewed(ReadClocks()));
}

void WallpaperService::alarmRang()
{
    // Must come first: an unread ring leaves the descriptor readable and the notifier would fire
    // again at once. A clock set or a wake also rings, possibly before the renewal is due; then
    // only the alarm is armed again.
    alarm_->acknowledge();
    if (schedule_.due(ReadClocks()))
        renewAndReschedule();
    else
        alarm_->armAt(schedule_.nextDue());
}

int RunWallpaper(int& argc, char* argv[], const WallpaperOptions& options, StillPainter painter)
{
    try {
        const SessionEnvironment session = SessionEnvironment::FromProcess();
        // Has to precede QGuiApplication, which reads QT_QPA_PLATFORM as it is constructed. The
        // service is declared after the application and so is destroyed before it.
        ChoosePlatform(session);
        const QGuiApplication app(argc, argv);
        if (!painter)
            painter = FirstFrameStill(ProgramFolder(), options.lookAt);
        WallpaperService service(options, session, std::move(painter), std::cout, std::cerr);
        if (options.once)
            return service.renewOnce() ? 0 : 1;
        service.keepTrue();
        return QGuiApplication::exec();
    } catch (const GlobeError& error) {
        std::cerr << kPrefix << error.what() << ".\n";
        return 1;
    }
}
