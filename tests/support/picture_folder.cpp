#include "picture_folder.h"

#include "picture_bytes.h"
#include "save_png.h"

#include <cstdint>
#include <filesystem>

namespace {

// Day texels: red grows to the east, green to the south, and every third
// texel is blue-dominant sea.
Image24 DayMap(int seaOffset)
{
    Image24 map(PictureFolder::kMapWidth, PictureFolder::kMapHeight);
    for (int r = 0; r < map.height(); ++r)
        for (int c = 0; c < map.width(); ++c) {
            const bool sea = (c + r + seaOffset) % 3 == 0;
            SetRgb(map, c, r, std::uint8_t(10 + 14 * c), std::uint8_t(20 + 25 * r), std::uint8_t(sea ? 240 : 5 * c));
        }
    return map;
}

// Night lights: reds from 20 to 51 across the map, so both sides of the
// threshold of 30 occur.
Image24 LightsMap()
{
    Image24 map(PictureFolder::kMapWidth, PictureFolder::kMapHeight);
    for (int r = 0; r < map.height(); ++r)
        for (int c = 0; c < map.width(); ++c)
            SetRgb(map, c, r, std::uint8_t(20 + 2 * c + (r % 2)), 200, std::uint8_t(7 * r));
    return map;
}

} // namespace

Image24 PlainPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    Image24 picture(width, height);
    picture.fill(red, green, blue);
    return picture;
}

PictureFolder::PictureFolder()
{
    write("VESZEM1.png", PlainPicture(700, 760, 250, 240, 230));
    write("EarthMap.png", DayMap(0));
    write("MapEarth.png", DayMap(1));
    write("Earthclouds.png", DayMap(2));
    write("Lights.png", LightsMap());
}

void PictureFolder::write(const std::string& bareName, const Image24& picture) const
{
    SavePng(path(bareName), picture);
}

void PictureFolder::remove(const std::string& bareName) const
{
    std::filesystem::remove(path(bareName));
}
