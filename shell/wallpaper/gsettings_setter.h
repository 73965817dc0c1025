#pragma once

#include "wallpaper_setter.h"

// GNOME and the desktops on its settings: the background's schema through
// the gsettings command (which reaches dconf over the session bus, or the
// backend GSETTINGS_BACKEND names). GNOME shows picture-uri in the light
// style and picture-uri-dark in the dark one, so both get the picture;
// Cinnamon's schema has the one key. "zoom" fills the screen, cutting what
// the screen's shape leaves over.
class GsettingsSetter : public WallpaperSetter {
public:
    // schema: "org.gnome.desktop.background" or "org.cinnamon.desktop.background".
    GsettingsSetter(std::string schema, bool hasDarkKey);

    std::string mechanism() const override;
    bool onePictureForAll() const override { return true; }
    void set(const std::vector<ScreenPicture>& pictures) override;

private:
    void setKey(const std::string& key, const std::string& value) const;

    std::string schema_;
    bool hasDarkKey_;
};

// A GVariant string literal as gsettings reads it: 'it\'s' for it's.
std::string GVariantString(const std::string& text);
