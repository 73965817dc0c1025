#pragma once

#include "file_bytes.h"
#include "pixel_image.h"

#include <cstdint>
#include <span>
#include <string>

// Loads the PNG file into the picture, which takes the file's size. A file that is
// missing, unreadable, does not decode or is too large raises GlobeError naming
// the file, and the picture stays exactly as it was.
void LoadPng(const std::string& FileName, Image24& Image);

// A file's bytes and the picture decoded from them, for LoadPngKeeping.
struct DecodedFile {
    FileBytes bytes;
    Image24 picture;
};

// The whole file, for a caller that decodes it with LoadPngFromMemory or
// compares it with what it read before. Errors as LoadPng.
FileBytes ReadPictureFile(const std::string& FileName);

// LoadPng for a file that is loaded again and again (the Start command loads
// the day map into two images, and keeps it from one Start to the next): when
// the file holds exactly the bytes that `kept` was decoded from, the picture
// in `kept` is copied instead of decoded again. Otherwise the file is decoded
// and `kept` takes its bytes and a copy of the picture. The file is read each
// time, so a file changed in between is never shown stale. Errors as LoadPng;
// `kept` is unchanged by one.
void LoadPngKeeping(const std::string& FileName, Image24& Image, DecodedFile& kept);

// LoadPng for a PNG already in memory; fileName only names it in the error.
void LoadPngFromMemory(std::span<const std::uint8_t> bytes, const std::string& fileName, Image24& Image);
