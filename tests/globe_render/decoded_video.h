#pragma once

#include "pixel_image.h"

#include <string>
#include <vector>

// A video file read back with FFmpeg's libraries, its first video stream decoded whole.
struct DecodedVideo {
    std::string codec; // the libraries' name: "h264", "vp9", "ffv1", ...
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    int frameCount = 0;
    // Every frame, where they decode to bgr0; otherwise none.
    std::vector<Image24> pictures;
};

// Throws std::runtime_error where the file cannot be read as a video.
DecodedVideo DecodeVideo(const std::string& path);
