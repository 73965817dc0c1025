// The small rules of the wallpaper, each a table: which desktop a session is,
// the --every values, and the texts handed to other programs.
#include "desktop_choice.h"
#include "file_uri.h"
#include "gsettings_setter.h"
#include "picture_files.h"
#include "session_install.h"
#include "sway_setter.h"
#include "wallpaper_options.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

namespace {

// The desktop's name is a list parted by colons, matched whatever its case, so "ubuntu:GNOME" is
// Gnome and "kde" is Plasma. A sway socket is enough without a name. An unlisted name under
// Wayland stays Unknown even with a DISPLAY, while the same kind of name with only a DISPLAY, such
// as openbox, falls back to the X root.
TEST(WallpaperRules, DesktopFromTheSessionsVariables)
{
    struct Case {
        const char *currentDesktop, *wayland, *swaySock, *display;
        DesktopKind kind;
    } const cases[] = {
        {"GNOME", "wayland-0", "", ":0", DesktopKind::Gnome},
        {"ubuntu:GNOME", "", "", ":0", DesktopKind::Gnome},
        {"Budgie:GNOME", "", "", ":0", DesktopKind::Gnome},
        {"Unity", "", "", ":0", DesktopKind::Gnome},
        {"X-Cinnamon", "", "", ":0", DesktopKind::Cinnamon},
        {"KDE", "wayland-0", "", ":1", DesktopKind::Plasma},
        {"kde", "", "", ":0", DesktopKind::Plasma},
        {"sway", "wayland-1", "/run/user/1000/sway-ipc.sock", "", DesktopKind::Sway},
        {"", "wayland-1", "/run/user/1000/sway-ipc.sock", "", DesktopKind::Sway},
        {"Hyprland", "wayland-1", "", ":0", DesktopKind::Unknown}, // Xwayland's root is never seen
        {"", "wayland-0", "", "", DesktopKind::Unknown},
        {"", "", "", ":0", DesktopKind::XRoot},
        {"openbox", "", "", ":83", DesktopKind::XRoot},
        {"XFCE", "", "", ":0", DesktopKind::XRoot},
        {"", "", "", "", DesktopKind::Unknown},
    };
    for (const Case& c : cases) {
        SessionEnvironment session;
        session.currentDesktop = c.currentDesktop;
        session.waylandDisplay = c.wayland;
        session.swaySock = c.swaySock;
        session.display = c.display;
        EXPECT_EQ(ChooseDesktop(session).kind, c.kind) << DescribeSession(session);
    }
}

// Variables left empty are named as unset, so the reason lists all four whatever was found.
TEST(WallpaperRules, UnknownDesktopSaysWhatItLookedAt)
{
    SessionEnvironment session;
    session.currentDesktop = "Hyprland";
    session.waylandDisplay = "wayland-1";
    EXPECT_EQ(ChooseDesktop(session).reason,
              "XDG_CURRENT_DESKTOP \"Hyprland\", WAYLAND_DISPLAY \"wayland-1\", SWAYSOCK unset, DISPLAY unset");
}

// Leading zeros are allowed, so "0030" is 30, but signs, spaces and fractions are not. 1441 is one
// past the day's 1440 minutes, and 99999999999 does not fit a 32-bit int, so it must end in the
// same error and not wrap into the range.
TEST(WallpaperRules, EveryTakesWholeMinutesFromOneToADay)
{
    EXPECT_EQ(ParseEveryMinutes("1"), 1);
    EXPECT_EQ(ParseEveryMinutes("10"), 10);
    EXPECT_EQ(ParseEveryMinutes("0030"), 30);
    EXPECT_EQ(ParseEveryMinutes("1440"), 1440);
    for (const char* bad : {"0", "-5", "ten", "1.5", "", " 5", "5 ", "1441", "99999999999", "+5"})
        ExpectGlobeError([&] { ParseEveryMinutes(bad); },
                         std::string("--every takes a whole number of minutes from 1 to 1440, not \"") + bad + "\"");
}

TEST(WallpaperRules, TextsHandedToOtherPrograms)
{
    // Slashes stay, and other special bytes become percent codes: the é is two bytes in UTF-8,
    // hence %C3%A9.
    EXPECT_EQ(FileUri("/home/a b/x.png"), "file:///home/a%20b/x.png");
    EXPECT_EQ(FileUri("/h/it's/100%/é"), "file:///h/it%27s/100%25/%C3%A9");
    EXPECT_EQ(GVariantString("file:///x.png"), "'file:///x.png'");
    // Read without the C++ escapes, it's a\b becomes 'it\'s a\\b': the quote and the backslash
    // each gain a backslash.
    EXPECT_EQ(GVariantString("it's a\\b"), "'it\\'s a\\\\b'");

    // Nothing is escaped for sway: a path is either plain or refused, and the empty one counts as
    // refused.
    EXPECT_TRUE(PlainForSway("/home/user/.local/state/globe/wallpaper-HDMI-A-1-a.png"));
    for (const char* bad : {"", "/a b", "/a$(touch x)", "/a`id`", "/a;exit", "/a,exit", "/a\"b", "/a'b", "/a\\b", "/a\nb"})
        EXPECT_FALSE(PlainForSway(bad)) << bad;

    EXPECT_EQ(SystemdWord("/usr/lib/globe/globe"), "/usr/lib/globe/globe");
    EXPECT_EQ(SystemdWord("/opt/my globe/globe"), "\"/opt/my globe/globe\"");
    // systemd expands % and $ in a command line, so both are doubled, while the quote and the
    // backslash take a backslash.
    EXPECT_EQ(SystemdWord("/opt/50%$HOME\"\\/globe"), "\"/opt/50%%$$HOME\\\"\\\\/globe\"");
    EXPECT_EQ(DesktopExecWord("/usr/lib/globe/globe"), "/usr/lib/globe/globe");
    EXPECT_EQ(DesktopExecWord("/opt/my globe/globe"), "\"/opt/my globe/globe\"");
    // Two backslashes stand before the $ in the file: the desktop entry's string rules turn them
    // into one, which then escapes the $ inside the quotes. The % is doubled because a single one
    // starts a field code.
    EXPECT_EQ(DesktopExecWord("/opt/a$b%c/globe"), "\"/opt/a\\\\$b%%c/globe\"");

    EXPECT_EQ(FileNamePart("HDMI-1"), "HDMI-1");
    // A slash left in a screen's name would point into another folder.
    EXPECT_EQ(FileNamePart("DP 2/a"), "DP_2_a");
    EXPECT_EQ(FileNamePart(""), "screen");
}

} // namespace
