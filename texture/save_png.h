#pragma once

#include "pixel_image.h"

#include <string>

// Writes the picture as an 8-bit RGB PNG. Throws GlobeError naming the file on
// failure. A four-byte picture gives the same file as the three-byte one with
// its pixels.
void SavePng(const std::string& fileName, const Image24& image);
void SavePng(const std::string& fileName, const Image32& image);
