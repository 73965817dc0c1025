#pragma once

#include "image24.h"

#include <cstdint>
#include <span>
#include <string>

// Loads the PNG file into the picture, which takes the file's size. A file that is
// missing, unreadable, does not decode or is too large raises GlobeError naming
// the file, and the picture stays exactly as it was.
void LoadPng(const std::string& FileName, Image24& Image);

// The same for a PNG already in memory; fileName only names it in the error.
void LoadPngFromMemory(std::span<const std::uint8_t> bytes, const std::string& fileName, Image24& Image);
