#pragma once

#include "wallpaper_options.h"

#include <optional>

class TControl_Panel;

// --install and --uninstall: the wallpaper started with the user's session, or no longer.
enum class SessionAction { None, Install, Uninstall };

// What the command line asks of the program. --help prints the options and
// --version the program's name and version, each ending the program with
// status 0; an unknown option is named on stderr and ends it with status 1.
// All three answer before any window exists, so they need no display.
// A value the program cannot take (--every ten, --once without --wallpaper)
// raises GlobeError.
struct ProgramOptions {
    bool start = false;      // --start: click Start once the windows are up
    bool fullScreen = false; // --fullscreen: the view window opens full screen
    // --wallpaper (or --wallpaper-file-only): no window, the desktop's background instead
    std::optional<WallpaperOptions> wallpaper;
    SessionAction session = SessionAction::None;
};

// Reads the command line before the application of the windows is made; the
// options of Qt's window system (-platform, -style, ...) are left to it.
ProgramOptions ParseProgramOptions(int& argc, char* argv[]);

// Clicks Start as soon as the event loop runs, with the windows shown, as a
// user's first click would; a login's autostart entry or a kiosk thus shows a
// turning globe at once.
void ClickStartWhenUp(TControl_Panel& panel);
