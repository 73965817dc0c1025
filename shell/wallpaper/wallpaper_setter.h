#pragma once

#include "desktop_choice.h"
#include "session_environment.h"

#include <memory>
#include <string>
#include <vector>

// A screen as the wallpaper sees it, in device pixels: its place on the
// desktop (the X root window's coordinates) and its size.
struct ScreenShape {
    std::string name; // the window system's name of its output, e.g. "HDMI-1"
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
};

// A picture written for a screen.
struct ScreenPicture {
    ScreenShape screen;
    std::string path; // absolute
};

// Sets the pictures as the desktop's background by the desktop's own means.
class WallpaperSetter {
public:
    virtual ~WallpaperSetter() = default;
    // What it uses, for the lines it prints: "gsettings (org.gnome.desktop.background)".
    virtual std::string mechanism() const = 0;
    // Whether the desktop takes one picture for all its screens (then only the
    // primary screen's is drawn) rather than one a screen.
    virtual bool onePictureForAll() const { return false; }
    // Raises GlobeError saying what failed.
    virtual void set(const std::vector<ScreenPicture>& pictures) = 0;
};

// The setter of that kind of desktop; none for Unknown.
std::unique_ptr<WallpaperSetter> MakeSetter(DesktopKind kind, const SessionEnvironment& session);
