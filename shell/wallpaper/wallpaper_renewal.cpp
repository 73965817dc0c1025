/*
 * Carries out one renewal: chooses the screens, draws and writes a picture for each, then hands
 * the whole list to the setter. Failures come back as text in the outcome, so the caller can
 * report them and go on. The setter is borrowed and must outlive this object.
 */
#include "wallpaper_renewal.h"

#include "globe_error.h"

#include <algorithm>
#include <exception>
#include <utility>

WallpaperRenewal::WallpaperRenewal(StillPainter painter, PictureFiles files, WallpaperSetter* setter,
                                   std::string noSetter)
    : painter_(std::move(painter)), files_(std::move(files)), setter_(setter), noSetter_(std::move(noSetter))
{
}

std::vector<ScreenShape> WallpaperRenewal::screensToDraw(const std::vector<ScreenShape>& screens) const
{
    if (!setter_ || !setter_->onePictureForAll() || screens.size() < 2)
        return screens;
    // If no screen is marked primary, the first one stands in; the caller has ruled out an empty
    // list.
    const auto primary = std::find_if(screens.begin(), screens.end(), [](const ScreenShape& s) { return s.primary; });
    return {primary != screens.end() ? *primary : screens.front()};
}

RenewalOutcome WallpaperRenewal::renew(const std::vector<ScreenShape>& screens, UtcSeconds moment) const
{
    RenewalOutcome outcome;
    if (screens.empty()) {
        outcome.fault = "no screens to draw for: the window system lists none";
        return outcome;
    }
    std::vector<ScreenPicture> pictures;
    try {
        for (const ScreenShape& screen : screensToDraw(screens)) {
            const std::string path = files_.write(screen.name, painter_(screen.width, screen.height, moment));
            pictures.push_back({screen, path});
            outcome.paths.push_back(path);
        }
    } catch (const std::exception& error) {
        // The background is left alone if any picture fails, but the paths already written stay in
        // the outcome: a failure on the third screen still reports two.
        outcome.fault = error.what();
        return outcome;
    }
    outcome.fault = setBackground(pictures);
    return outcome;
}

std::optional<std::string> WallpaperRenewal::setBackground(const std::vector<ScreenPicture>& pictures) const
{
    // No setter and an empty reason is success; a reason given becomes the fault.
    if (!setter_)
        return noSetter_.empty() ? std::nullopt : std::optional(noSetter_);
    try {
        setter_->set(pictures);
        return std::nullopt;
    } catch (const GlobeError& error) {
        return "the background was not set through " + setter_->mechanism() + ": " + error.what();
    }
}
