#pragma once

#include "pixel_image.h"

#include <memory>
#include <string>

// What globe-render hands its frames to for --video: the video writer
// (video_writer.h) of the module globe-render-video.so beside the tool,
// loaded only when a video is asked for. FFmpeg's libraries bring some 130
// shared libraries with them, whose loading cost every run 30 ms and 20 MB
// before it had read a picture.
class VideoSink {
public:
    virtual ~VideoSink() = default;
    // As VideoWriter's.
    virtual void begin(int width, int height) = 0;
    virtual void addFrame(const Image32& frame) = 0;
    virtual void finish() = 0;
};

// The module's writer for the video file at `path`, as VideoWriter opens it.
// A module that cannot be loaded raises GlobeError naming it, as do the
// writer's own errors.
std::unique_ptr<VideoSink> OpenVideo(const std::string& path);

// The name of the module's one entry: a new writer for a path.
inline constexpr char kOpenVideoEntry[] = "GlobeOpenVideo";
using OpenVideoEntry = VideoSink* (*)(const std::string& path);
