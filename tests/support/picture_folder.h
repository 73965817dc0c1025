#pragma once

#include "pixel_image.h"
#include "temp_folder.h"

#include <string>

// A temporary program folder with small pictures: a 700 x 760 background and
// 16 x 8 maps (day, clouds, the other day map, night lights), each texel a
// different colour, sea and land texels mixed. Removed with the object.
class PictureFolder {
public:
    static constexpr int kMapWidth = 16;
    static constexpr int kMapHeight = 8;

    PictureFolder();

    const std::string& dir() const { return folder_.path(); } // ends in '/'
    std::string path(const std::string& bareName) const { return folder_.file(bareName); }
    void write(const std::string& bareName, const Image24& picture) const;
    void remove(const std::string& bareName) const;

private:
    TempFolder folder_;
};

// A picture of the given size in one colour.
Image24 PlainPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
