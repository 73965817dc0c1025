#pragma once

#include "wallpaper_setter.h"

#include <string>

// sway: each output its own picture, through sway's IPC (swaymsg, which
// finds sway by SWAYSOCK). swaymsg joins its arguments into one line of
// sway's command language, and sway reads the file name of "bg" through
// the shell's word expansion, so a name or path with characters that
// language or that expansion gives a meaning ("$", ";", ",", quotes, spaces
// and the like) is refused rather than passed on.
class SwaySetter : public WallpaperSetter {
public:
    std::string mechanism() const override { return "swaymsg"; }
    void set(const std::vector<ScreenPicture>& pictures) override;
};

// Whether the text holds only letters, digits and "/._+-@:%=" (and is not
// empty): what sway reads as it stands.
bool PlainForSway(const std::string& text);
