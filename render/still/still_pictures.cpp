/*
 * Gathers the pictures a still is drawn from, the background first, so that a failure there stops
 * the load before the maps or the lights are begun. The day map and the sampled map are filled in
 * by the callback handed to LoadWithLightsBeside.
 */
#include "still_pictures.h"

#include "clouds_box.h"
#include "lights_beside.h"
#include "load_png.h"
#include "picture_names.h"
#include "picture_path.h"
#include "view_background.h"

namespace {

Image24 Loaded(const std::string& path)
{
    Image24 picture;
    LoadPng(path, picture);
    return picture;
}

void LoadMaps(const std::string& programDir, bool clouds, TFormOfTexture& maps)
{
    maps.ImageTextura = Loaded(PicturePath(programDir, kDayMapName));
    if (clouds) {
        const std::string path = PicturePath(programDir, kCloudsMapName);
        maps.ImageHelp = Loaded(path);
        // Needs the day map loaded above, whose size is the measure; the path is passed along for
        // the error.
        CheckCloudsSize(path, maps.ImageHelp, maps.ImageTextura);
    } else {
        maps.ImageHelp = maps.ImageTextura;
    }
}

} // namespace

StillPictures LoadStillPictures(const std::string& programDir, bool clouds, std::optional<ViewSize> wanted)
{
    StillPictures pictures;
    const std::string backgroundPath = PicturePath(programDir, kBackgroundOtherName);
    pictures.background = ViewBackgroundOf(backgroundPath, Loaded(backgroundPath), wanted);
    LoadWithLightsBeside(PicturePath(programDir, kLightsName), pictures.maps,
                         [&] { LoadMaps(programDir, clouds, pictures.maps); });
    return pictures;
}
