#include "picture_path.h"
#include "png_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Lookup {
    std::vector<std::string> present; // files in the folder
    std::string asked;
    std::string found; // the name PicturePath appends to the folder
};

const std::vector<Lookup> kLookups = {
    {{"VesZem1.png"}, "VesZem1.png", "VesZem1.png"},
    {{"VesZem1.png"}, "VESZEM1.png", "VesZem1.png"},
    {{"VESZEM1.png"}, "VesZem1.png", "VESZEM1.png"},
    {{"earthmap.PNG"}, "EarthMap.png", "earthmap.PNG"},
    // The name as written wins over another spelling.
    {{"EARTHMAP.PNG", "EarthMap.png"}, "EarthMap.png", "EarthMap.png"},
    // Several other spellings: the first in byte order, whatever order the folder lists them in.
    {{"earthmap.png", "EARTHMAP.png"}, "EarthMap.png", "EARTHMAP.png"},
    // Nothing matches: the name asked for, so the load error names it.
    {{}, "Lights.png", "Lights.png"},
    {{"Lights.png.bak", "Light.png"}, "Lights.png", "Lights.png"},
    // Only ASCII letters fold.
    {{"Earth-Map.png"}, "Earth_Map.png", "Earth_Map.png"},
    {{"\xC3\x89t\xC3\xA9.png"}, "\xC3\xA9t\xC3\xA9.png", "\xC3\xA9t\xC3\xA9.png"},
};

} // namespace

TEST(PicturePath, FindsThePictureIgnoringLetterCase)
{
    for (const Lookup& lookup : kLookups) {
        SCOPED_TRACE(lookup.asked);
        TempFolder folder;
        for (const std::string& name : lookup.present)
            WriteBytes(folder.file(name), {1});
        EXPECT_EQ(PicturePath(folder.path(), lookup.asked), folder.file(lookup.found));
    }
}

TEST(PicturePath, AMissingFolderGivesTheNameAsked)
{
    EXPECT_EQ(PicturePath("/nonexistent-globe-folder/", "EarthMap.png"), "/nonexistent-globe-folder/EarthMap.png");
}
