#pragma once

#include "file_bytes.h"
#include "globe_error.h"
#include "pixel_image.h"

#include <cstdint>
#include <span>
#include <string>

// Loads the PNG file into the picture, which takes the file's size. A file that is
// missing, unreadable, does not decode or is too large raises GlobeError naming
// the file, and the picture stays exactly as it was.
void LoadPng(const std::string& FileName, Image24& Image);

// The whole file, for a caller that decodes it with LoadPngFromMemory or
// compares it with what it read before. Errors as LoadPng.
FileBytes ReadPictureFile(const std::string& FileName);

// LoadPng for a PNG already in memory; fileName only names it in the error.
void LoadPngFromMemory(std::span<const std::uint8_t> bytes, const std::string& fileName, Image24& Image);

// The error of a load that failed: "Cannot load picture "<fileName>": <problem>".
GlobeError PictureLoadError(const std::string& fileName, const std::string& problem);
