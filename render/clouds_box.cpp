#include "clouds_box.h"

#include "load_png.h"
#include "picture_names.h"
#include "picture_path.h"

void ChooseClouds(Globe& globe, bool ticked)
{
    const char* name = ticked ? kCloudsMapName : kCloudlessMapName;
    LoadPng(PicturePath(globe.ProgramDir, name), globe.FormOfTexture.ImageHelp);
}
