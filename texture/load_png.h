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

// A file's bytes and the picture decoded from them, for LoadPngReusing and
// LoadPngKeeping.
struct DecodedFile {
    FileBytes bytes;
    Image24 picture;
};

// The whole file, for a caller that decodes it with LoadPngFromMemory or
// compares it with what it read before. Errors as LoadPng.
FileBytes ReadPictureFile(const std::string& FileName);

// LoadPng for a file that is loaded twice in a row: when the file holds
// exactly the bytes that `last` was decoded from, the picture is handed over
// from `last` instead of decoded again (once; `last` is empty afterwards).
// Otherwise the file is decoded and `last` keeps its bytes and a copy of the
// picture. The file is read each time, so a file changed in between is never
// shown stale. Errors as LoadPng; `last` is unchanged by one.
void LoadPngReusing(const std::string& FileName, Image24& Image, DecodedFile& last);

// LoadPngReusing for a file that is loaded again and again: the picture in
// `kept` is copied, not handed over, so `kept` serves every later load of the
// file until the file changes (the Start command keeps the day map so from
// one Start to the next). Errors as LoadPng; `kept` is unchanged by one.
void LoadPngKeeping(const std::string& FileName, Image24& Image, DecodedFile& kept);

// LoadPng for a PNG already in memory; fileName only names it in the error.
void LoadPngFromMemory(std::span<const std::uint8_t> bytes, const std::string& fileName, Image24& Image);
