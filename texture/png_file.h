#pragma once

#include "file_handle.h"

#include <string>

// Opens a picture file for reading, or says why it cannot: "file not found",
// "a folder, not a file", "not an ordinary file" (a pipe or a device, which
// might never end), "file is empty". "" when it is open. Whatever decodes
// the picture reads it from here: the PNG library's own reader, or the bytes
// handed to a decoder elsewhere (ReadPngFile).
std::string OpenPictureFile(const std::string& fileName, FileHandle& file);
