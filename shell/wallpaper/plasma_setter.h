#pragma once

#include "wallpaper_setter.h"

// KDE Plasma: its own command, which sets the picture on every screen.
class PlasmaSetter : public WallpaperSetter {
public:
    std::string mechanism() const override { return "plasma-apply-wallpaperimage"; }
    bool onePictureForAll() const override { return true; }
    void set(const std::vector<ScreenPicture>& pictures) override;
};
