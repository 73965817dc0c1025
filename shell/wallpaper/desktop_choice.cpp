/*
 * Chooses the way to set the background from the session's variables alone, without starting a
 * program or contacting a server. The desktop's names are tried first, then the variables of Sway,
 * Wayland and X in that order, and the first match decides. The text returned with the kind says
 * which variable decided, or lists all four where none did.
 */
#include "desktop_choice.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::string Lower(std::string text)
{
    // The byte goes through unsigned char because tolower is undefined for the negative values a
    // signed char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::vector<std::string> DesktopNames(const std::string& currentDesktop)
{
    std::vector<std::string> names;
    std::istringstream list(currentDesktop);
    // "ubuntu:GNOME" gives "ubuntu" and "gnome"; an empty variable gives no names.
    for (std::string name; std::getline(list, name, ':');)
        names.push_back(Lower(name));
    return names;
}

DesktopKind KindOfName(const std::string& name)
{
    if (name == "gnome" || name == "budgie" || name == "unity")
        return DesktopKind::Gnome;
    if (name == "x-cinnamon" || name == "cinnamon")
        return DesktopKind::Cinnamon;
    if (name == "kde")
        return DesktopKind::Plasma;
    if (name == "sway")
        return DesktopKind::Sway;
    return DesktopKind::Unknown;
}

std::string Shown(const char* name, const std::string& value)
{
    return std::string(name) + (value.empty() ? " unset" : " \"" + value + "\"");
}

} // namespace

DesktopChoice ChooseDesktop(const SessionEnvironment& session)
{
    for (const std::string& name : DesktopNames(session.currentDesktop)) {
        // An unknown name is passed over, not final: "ubuntu" matches nothing, then "gnome"
        // decides.
        if (const DesktopKind kind = KindOfName(name); kind != DesktopKind::Unknown)
            return {kind, Shown("XDG_CURRENT_DESKTOP", session.currentDesktop)};
    }
    if (!session.swaySock.empty())
        return {DesktopKind::Sway, Shown("SWAYSOCK", session.swaySock)};
    // Stands before the DISPLAY test because a Wayland session with Xwayland sets both.
    if (!session.waylandDisplay.empty())
        return {DesktopKind::Unknown, DescribeSession(session)};
    if (!session.display.empty())
        return {DesktopKind::XRoot, Shown("DISPLAY", session.display) + ", no desktop named"};
    return {DesktopKind::Unknown, DescribeSession(session)};
}

std::string DescribeSession(const SessionEnvironment& session)
{
    return Shown("XDG_CURRENT_DESKTOP", session.currentDesktop) + ", " +
           Shown("WAYLAND_DISPLAY", session.waylandDisplay) + ", " + Shown("SWAYSOCK", session.swaySock) + ", " +
           Shown("DISPLAY", session.display);
}
