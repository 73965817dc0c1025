#pragma once

#include "pixel_image.h"

#include <string>

// A temporary program folder with small pictures: a 700 x 760 background and
// 16 x 8 maps (day, clouds, the other day map, night lights), each texel a
// different colour, sea and land texels mixed. Removed with the object.
class PictureFolder {
public:
    static constexpr int kMapWidth = 16;
    static constexpr int kMapHeight = 8;

    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    const std::string& dir() const { return dir_; } // ends in '/'
    std::string path(const std::string& bareName) const { return dir_ + bareName; }
    void write(const std::string& bareName, const Image24& picture) const;
    void remove(const std::string& bareName) const;

private:
    std::string dir_;
};

// A picture of the given size in one colour.
Image24 PlainPicture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
