/*
 * A run goes one of three ways: change the session's installation, run the wallpaper, or open the
 * windows. The options are read first, and the two other ways return before the windows'
 * application is made here. An error while reading options or changing the session goes to stderr
 * and gives status 1.
 */
#include "run_program.h"

#include "control_panel.h"
#include "globe.h"
#include "globe_error.h"
#include "program_options.h"
#include "session_install.h"
#include "wallpaper_program.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace {

// --install or --uninstall, for the executable as it runs now.
int ChangeSession(SessionAction action, const WallpaperOptions& wallpaper)
{
    // The link is resolved to the executable's real path, as /proc/self means another program to
    // another process. A failure throws and is reported by RunProgram.
    const SessionInstall session(SessionEnvironment::FromProcess(),
                                 std::filesystem::canonical("/proc/self/exe").string());
    std::cout << (action == SessionAction::Install ? session.install(wallpaper.everyMinutes, wallpaper.lookAtText)
                                                   : session.uninstall())
              << ".\n";
    return 0;
}

} // namespace

int RunProgram(int& argc, char* argv[], FrameComposing composeFrame)
{
    // Declared outside the try so that the options outlive it.
    std::optional<ProgramOptions> read;
    try {
        read = ParseProgramOptions(argc, argv);
        if (read->session != SessionAction::None)
            return ChangeSession(read->session, *read->wallpaper);
    } catch (const std::exception& error) {
        std::cerr << "globe: " << error.what() << ".\n";
        return 1;
    }
    const ProgramOptions& options = *read;
    if (options.wallpaper)
        return RunWallpaper(argc, argv, *options.wallpaper);
    QApplication app(argc, argv);
    // Closing the view window ends the event loop (the panel tells the
    // application); closing the panel is Exit.
    QApplication::setQuitOnLastWindowClosed(false);

    // Locals are destroyed in reverse order: panel, globe, application. The panel is built on the
    // globe, and widgets must not outlive the QApplication.
    auto globe = std::make_unique<Globe>();
    TControl_Panel Control_Panel(*globe);
    if (composeFrame)
        Control_Panel.setFrameComposer(std::move(composeFrame));
    if (options.fullScreen)
        Control_Panel.Draw3D().showFullScreen();
    Control_Panel.show();
    if (options.start)
        ClickStartWhenUp(Control_Panel);
    return QApplication::exec();
}
