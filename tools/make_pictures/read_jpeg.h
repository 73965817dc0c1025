#pragma once

#include "pixel_image.h"

#include <string>

// Decodes a JPEG file (colour or grey) into a 24-bit picture. A file that is
// missing or does not decode raises GlobeError naming the file.
Image24 ReadJpeg(const std::string& fileName);
