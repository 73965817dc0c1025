#pragma once

#include <string>

// The variables of the user's session the wallpaper reads, read from the
// process once (FromProcess) or given by a test. An unset variable is empty.
struct SessionEnvironment {
    std::string home;           // HOME
    std::string stateHome;      // XDG_STATE_HOME
    std::string configHome;     // XDG_CONFIG_HOME
    std::string currentDesktop; // XDG_CURRENT_DESKTOP, e.g. "ubuntu:GNOME"
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string swaySock;       // SWAYSOCK
    std::string display;        // DISPLAY, the X server

    static SessionEnvironment FromProcess();
};
