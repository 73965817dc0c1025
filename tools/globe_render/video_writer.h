#pragma once

#include "pixel_image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// Writes view images as one video file through FFmpeg's libraries, 60 frames
// a second, the container and codec chosen by the file's extension:
//   .mp4   H.264 (libx264), or MPEG-4 Visual where the libraries lack it
//   .webm  VP9 (libvpx-vp9)
//   .mkv   FFV1 in bgr0, lossless: decoded, every frame has the image's bytes
// A view of odd width or height gets a black column on the right or a black
// row at the bottom, as the 4:2:0 codecs need an even size.
//
// Every error raises GlobeError. A video that begin() started is removed again
// unless finish() has written it whole, so a failed run leaves no half-written
// video; a file that was there before stays untouched until begin().
class VideoWriter {
public:
    // Checks the extension, that the encoder exists and that the file can be
    // written. Nothing is encoded yet.
    explicit VideoWriter(std::string path);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Sets up the encoder for frames of this size, opens the file (replacing
    // one already there) and writes its header.
    void begin(int width, int height);
    // Encodes the next frame; it must have the size given to begin().
    void addFrame(const Image32& frame);
    // Encodes what the encoder still holds and closes the file.
    void finish();

private:
    void encode(const AVFrame* frame);
    void fillFrame(const Image32& image);
    void close() noexcept;

    std::string path_;
    const AVCodec* codec_ = nullptr;
    int pixelFormat_ = -1;
    double bitsPerPixel_ = 0.0; // the rate for the frame's size, where the encoder needs one
    AVDictionary* encoderOptions_ = nullptr; // the settings the encoder is opened with
    AVFormatContext* format_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* converter_ = nullptr;
    std::vector<std::uint8_t> padded_; // blue, green, red, unused: the view plus its black edge
    int paddedWidth_ = 0;
    int paddedHeight_ = 0;
    std::int64_t nextPts_ = 0;
    bool createdHere_ = false; // the file was not there before this run
    bool fileOpen_ = false;    // the encoder writes it: it no longer holds what it held
    bool finished_ = false;
};
