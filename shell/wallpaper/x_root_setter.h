#pragma once

#include "wallpaper_setter.h"

#include <string>

// Any other X11 session: the root window's background, as the classic
// setters leave it. One pixmap the size of the root holds every screen's
// picture at that screen's place (black where no screen is); it becomes
// the root's background, and _XROOTPMAP_ID and ESETROOT_PMAP_ID name it so
// that transparent terminals and the next setter find it. The pixmap
// outlives this connection (its client's resources are retained); the
// pixmap it replaces, left so by a setter of this kind, is freed.
class XRootSetter : public WallpaperSetter {
public:
    explicit XRootSetter(std::string display) : display_(std::move(display)) {}

    std::string mechanism() const override { return "the X root window of DISPLAY " + display_; }
    void set(const std::vector<ScreenPicture>& pictures) override;

private:
    std::string display_;
};

// Whether an X server answers at that display name.
bool XDisplayAnswers(const std::string& display);
