#pragma once

#include "session_environment.h"

#include <string>

// Which mechanism sets the background of the session the program runs in.
enum class DesktopKind {
    Gnome,    // org.gnome.desktop.background, through gsettings (GNOME, Budgie, Unity)
    Cinnamon, // org.cinnamon.desktop.background, through gsettings
    Plasma,   // plasma-apply-wallpaperimage
    Sway,     // swaymsg output NAME bg FILE fill
    XRoot,    // the X root window's background pixmap
    Unknown,
};

// The choice, and what it was made from, for the line a fault prints.
struct DesktopChoice {
    DesktopKind kind = DesktopKind::Unknown;
    std::string reason; // e.g. "XDG_CURRENT_DESKTOP is \"ubuntu:GNOME\""
};

// XDG_CURRENT_DESKTOP first, each of its names (":"-separated, in any case)
// in order: GNOME, Budgie, Unity -> Gnome; X-Cinnamon, Cinnamon -> Cinnamon;
// KDE -> Plasma; sway -> Sway. Without a name known there: SWAYSOCK set ->
// Sway; any other Wayland session (WAYLAND_DISPLAY set) -> Unknown, as its
// X server, if any, shows no root window; DISPLAY set -> XRoot; else Unknown.
DesktopChoice ChooseDesktop(const SessionEnvironment& session);

// The four variables as they stand, for a line that says what was tried:
// XDG_CURRENT_DESKTOP "X", WAYLAND_DISPLAY unset, SWAYSOCK unset, DISPLAY ":0".
std::string DescribeSession(const SessionEnvironment& session);
