#pragma once

#include "pixel_image.h"
#include "picture_folder.h"

#include <string>

// What a run of globe-render left: its exit status and its output.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs globe-render with the arguments (one shell word each, no quoting
// needed in these tests), its output kept in the folder.
ToolRun RunTool(const PictureFolder& folder, const std::string& arguments);

// The picture in a PNG file.
Image24 Loaded(const std::string& path);
