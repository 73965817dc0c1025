#pragma once

#include "image24.h"

#include <string>

// Writes the picture as an 8-bit RGB PNG. Throws GlobeError naming the file on failure.
void SavePng(const std::string& fileName, const Image24& image);
