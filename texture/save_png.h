#pragma once

#include "pixel_image.h"

#include <cstdint>
#include <span>
#include <string>

// Writes the picture as an 8-bit RGB PNG. Throws GlobeError naming the file on
// failure. A four-byte picture gives the same file as the three-byte one with
// its pixels.
void SavePng(const std::string& fileName, const Image24& image);
void SavePng(const std::string& fileName, const Image32& image);

// Writes width x height pixels of 8-bit red, green, blue, alpha (straight, not
// premultiplied), rows from the top without padding, as an RGBA PNG. Throws
// GlobeError naming the file on failure.
void SaveRgbaPng(const std::string& fileName, int width, int height, std::span<const std::uint8_t> rgba);
