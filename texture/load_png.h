#pragma once

#include "image24.h"

#include <string>

// Loads the PNG file into the picture, which takes the file's size. A file that is
// missing, unreadable, does not decode or is too large raises GlobeError naming
// the file, and the picture stays exactly as it was.
void LoadPng(const std::string& FileName, Image24& Image);
