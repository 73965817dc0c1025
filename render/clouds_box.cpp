#include "clouds_box.h"

#include "globe_error.h"
#include "load_png.h"
#include "picture_names.h"
#include "picture_path.h"
#include "size_text.h"

#include <string>

void ChooseClouds(Globe& globe, bool ticked)
{
    const char* name = ticked ? kCloudsMapName : kCloudlessMapName;
    LoadPng(PicturePath(globe.ProgramDir, name), globe.FormOfTexture.ImageHelp);
}

// The texel coordinates a Start computes follow the sampled map's size, and
// the frames wrap by the day map's width: a clouds picture of another size
// would turn the globe out of step with its map.
void CheckCloudsSize(const std::string& path, const Image24& clouds, const Image24& dayMap)
{
    if (clouds.width() != dayMap.width() || clouds.height() != dayMap.height())
        throw GlobeError("The clouds picture \"" + path + "\" is " + SizeText(clouds.width(), clouds.height()) +
                         " pixels; it must be the size of the day map, " +
                         SizeText(dayMap.width(), dayMap.height()));
}

void LoadStartSampledMap(Globe& globe, bool cloudsTicked)
{
    const std::string path = PicturePath(globe.ProgramDir, cloudsTicked ? kCloudsMapName : kDayMapName);
    Image24 map;
    globe.pictures.load(path, map);
    if (cloudsTicked)
        CheckCloudsSize(path, map, globe.FormOfTexture.ImageTextura);
    globe.FormOfTexture.ImageHelp.swap(map);
}
