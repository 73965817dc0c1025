#pragma once

#include "image24.h"

#include <cstdint>
#include <string>
#include <span>

// Writes the picture as an 8-bit RGB PNG. Throws GlobeError naming the file on failure.
void SavePng(const std::string& fileName, const Image24& image);

// Writes width x height pixels of 8-bit red, green, blue, alpha (straight, not
// premultiplied), rows from the top without padding, as an RGBA PNG. Throws
// GlobeError naming the file on failure.
void SaveRgbaPng(const std::string& fileName, int width, int height, std::span<const std::uint8_t> rgba);
