/*
 * Turns a desktop kind into a new setter owned by the caller; only the X root setter takes
 * anything from the session, its display name.
 */
#include "gsettings_setter.h"
#include "plasma_setter.h"
#include "sway_setter.h"
#include "x_root_setter.h"

std::unique_ptr<WallpaperSetter> MakeSetter(DesktopKind kind, const SessionEnvironment& session)
{
    switch (kind) {
    case DesktopKind::Gnome:
        return std::make_unique<GsettingsSetter>("org.gnome.desktop.background", true);
    case DesktopKind::Cinnamon:
        return std::make_unique<GsettingsSetter>("org.cinnamon.desktop.background", false);
    case DesktopKind::Plasma:
        return std::make_unique<PlasmaSetter>();
    case DesktopKind::Sway:
        return std::make_unique<SwaySetter>();
    case DesktopKind::XRoot:
        return std::make_unique<XRootSetter>(session.display);
    // Unknown leaves the switch for the null return, so callers must test the result.
    case DesktopKind::Unknown:
        break;
    }
    return nullptr;
}
