// make-pictures: writes the five pictures the globe program reads from its own
// folder, from NASA's day and night maps.
//
//   make-pictures DAY_MAP.jpg NIGHT_MAP.jpg OUTPUT_FOLDER

#include "cloud_field.h"
#include "cloud_map.h"
#include "globe_error.h"
#include "map_orientation.h"
#include "picture_names.h"
#include "read_jpeg.h"
#include "save_png.h"
#include "starry_sky.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr std::uint32_t kCloudSeed = 20050417;
// The view window's client area, which takes the background's size.
constexpr int kSkyWidth = 1024;
constexpr int kSkyHeight = 768;

// The same picture under a second name, without encoding it again.
void copyFile(const std::string& from, const std::string& to)
{
    std::error_code failure;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failure);
    if (failure)
        throw GlobeError("Cannot write \"" + to + "\": " + failure.message());
}

void makePictures(const std::string& dayFile, const std::string& nightFile, const std::string& folder)
{
    const Image24 day = StartAtGreenwich(ReadJpeg(dayFile));
    const Image24 night = StartAtGreenwich(ReadJpeg(nightFile));
    if (night.width() != day.width() || night.height() != day.height())
        throw GlobeError("The night map \"" + nightFile + "\" differs in size from the day map \"" + dayFile + "\"");
    const std::string dayMap = folder + "/" + kDayMapName;
    SavePng(dayMap, day);
    copyFile(dayMap, folder + "/" + kCloudlessMapName);
    SavePng(folder + "/" + kLightsName, night);
    SavePng(folder + "/" + kCloudsMapName, AddClouds(day, CloudField(kCloudSeed)));
    SavePng(folder + "/" + kBackgroundName, DrawStarrySky(kSkyWidth, kSkyHeight));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: make-pictures DAY_MAP.jpg NIGHT_MAP.jpg OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        makePictures(argv[1], argv[2], argv[3]);
    } catch (const GlobeError& error) {
        std::cerr << "make-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
