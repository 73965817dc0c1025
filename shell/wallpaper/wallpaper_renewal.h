#pragma once

#include "picture_files.h"
#include "still_painter.h"
#include "wallpaper_setter.h"

#include <optional>
#include <string>
#include <vector>

// What one renewal did: the pictures it wrote, and the fault that kept the
// background from being set, in one line naming what was tried.
struct RenewalOutcome {
    std::vector<std::string> paths;
    std::optional<std::string> fault;
};

// One renewal of the wallpaper: a picture a screen drawn by the painter for
// the moment, each written into the picture files as soon as it is drawn
// (so one picture at most is held at a time), then the background set
// through the setter. Where the setter takes one picture for all screens,
// only the primary screen's is drawn. Without a setter the pictures are only
// written: `noSetter` then says why ("" where that is what was asked).
class WallpaperRenewal {
public:
    WallpaperRenewal(StillPainter painter, PictureFiles files, WallpaperSetter* setter, std::string noSetter);

    // Never raises: every fault (no screens, a picture that cannot be drawn
    // or written, the setter's) is in the outcome.
    RenewalOutcome renew(const std::vector<ScreenShape>& screens, UtcSeconds moment) const;

private:
    std::vector<ScreenShape> screensToDraw(const std::vector<ScreenShape>& screens) const;
    std::optional<std::string> setBackground(const std::vector<ScreenPicture>& pictures) const;

    StillPainter painter_;
    PictureFiles files_;
    WallpaperSetter* setter_;
    std::string noSetter_;
};
