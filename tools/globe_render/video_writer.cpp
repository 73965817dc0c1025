#include "video_writer.h"

#include "globe_error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFramesPerSecond = 60; // the pace of the program's frame loop
constexpr std::size_t kViewBytesPerPixel = 4; // blue, green, red, unused, as FFmpeg's bgr0

struct EncoderOption {
    const char* key;
    const char* value;
};

// An encoder the libraries may have, with the settings it is used with and,
// for one that needs a rate, its bits per pixel of a frame (0: none set), so
// that a view of any size gets the same quality.
struct EncoderChoice {
    const char* name;
    AVPixelFormat pixelFormat;
    std::vector<EncoderOption> options;
    double bitsPerPixel = 0.0;
};

// 8 Mbit/s at 60 frames a second of 1024 x 768.
constexpr double kMpeg4BitsPerPixel = 8e6 / (60.0 * 1024 * 768);

struct VideoKind {
    const char* extension;
    const char* container;   // FFmpeg's name of the muxer
    const char* description; // for the error of a missing encoder
    std::vector<EncoderChoice> encoders; // the first the libraries have
};

// libvpx-vp9 encodes at a poor fixed rate and slowly by default: constant
// quality, a faster preset and threads over rows instead. The MPEG-4 Visual
// encoder's default rate is far too low for a view of 1024 x 768, let alone more.
const std::array<VideoKind, 3> kVideoKinds{{
    {".mp4", "mp4", "H.264 (libx264) or MPEG-4 Visual",
     {{"libx264", AV_PIX_FMT_YUV420P, {}}, {"mpeg4", AV_PIX_FMT_YUV420P, {}, kMpeg4BitsPerPixel}}},
    {".webm", "webm", "VP9 (libvpx-vp9)",
     {{"libvpx-vp9", AV_PIX_FMT_YUV420P, {{"crf", "31"}, {"b", "0"}, {"deadline", "good"}, {"cpu-used", "4"}, {"row-mt", "1"}}}}},
    {".mkv", "matroska", "FFV1", {{"ffv1", AV_PIX_FMT_BGR0, {}}}},
}};

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

const VideoKind& KindOf(const std::string& path)
{
    const std::string extension = Lowercase(std::filesystem::path(path).extension().string());
    for (const VideoKind& kind : kVideoKinds)
        if (extension == kind.extension)
            return kind;
    throw GlobeError("Cannot tell the kind of video \"" + path + "\": its name must end in .mp4, .webm or .mkv");
}

const EncoderChoice& ChooseEncoder(const VideoKind& kind, const std::string& path)
{
    for (const EncoderChoice& choice : kind.encoders)
        if (avcodec_find_encoder_by_name(choice.name))
            return choice;
    throw GlobeError("The FFmpeg libraries here have no " + std::string(kind.description) + " encoder for \"" +
                     path + "\"");
}

std::string About(const char* doing, const std::string& path)
{
    return std::string(doing) + " the video \"" + path + "\"";
}

// An FFmpeg result: a negative one raises GlobeError with what failed and why.
int Checked(int result, const std::string& what)
{
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw GlobeError(what + ": " + reason);
}

template <typename T>
T* Allocated(T* object, const char* what)
{
    if (!object)
        throw GlobeError(std::string("Out of memory for the video's ") + what);
    return object;
}

// Makes sure the file can be written before any frame is composed, without
// emptying one that is there: that happens only once the frames begin, so a
// run that fails before them leaves an old video as it was. Returns whether
// the file was made here. A named pipe with no reader is refused, not waited on.
bool OpenForWriting(const std::string& path)
{
    bool created = true;
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0 && errno == EEXIST) {
        created = false;
        file = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (file < 0)
        throw GlobeError(About("Cannot write", path) + ": " + std::strerror(errno));
    ::close(file);
    return created;
}

} // namespace

VideoWriter::VideoWriter(std::string path) : path_(std::move(path))
{
    // The library's notes (x264's statistics, for one) would mix with the
    // tool's output; its errors still show.
    av_log_set_level(AV_LOG_ERROR);
    const VideoKind& kind = KindOf(path_);
    const EncoderChoice& choice = ChooseEncoder(kind, path_);
    codec_ = avcodec_find_encoder_by_name(choice.name);
    pixelFormat_ = choice.pixelFormat;
    bitsPerPixel_ = choice.bitsPerPixel;
    for (const EncoderOption& option : choice.options)
        av_dict_set(&encoderOptions_, option.key, option.value, 0);
    Checked(avformat_alloc_output_context2(&format_, nullptr, kind.container, path_.c_str()),
            "Cannot make a " + std::string(kind.container) + " file");
    createdHere_ = OpenForWriting(path_);
}

VideoWriter::~VideoWriter()
{
    close();
    if (!finished_ && (fileOpen_ || createdHere_)) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

void VideoWriter::begin(int width, int height)
{
    paddedWidth_ = width + width % 2;
    paddedHeight_ = height + height % 2;
    padded_.assign(std::size_t(paddedWidth_) * kViewBytesPerPixel * std::size_t(paddedHeight_), 0);

    stream_ = Allocated(avformat_new_stream(format_, nullptr), "stream");
    encoder_ = Allocated(avcodec_alloc_context3(codec_), "encoder");
    encoder_->width = paddedWidth_;
    encoder_->height = paddedHeight_;
    encoder_->pix_fmt = AVPixelFormat(pixelFormat_);
    encoder_->time_base = {1, kFramesPerSecond};
    encoder_->framerate = {kFramesPerSecond, 1};
    if (bitsPerPixel_ > 0.0)
        encoder_->bit_rate = std::int64_t(bitsPerPixel_ * paddedWidth_ * paddedHeight_ * kFramesPerSecond);
    stream_->time_base = encoder_->time_base;
    stream_->avg_frame_rate = encoder_->framerate; // so that Matroska and WebM note the frame's duration
    if (format_->oformat->flags & AVFMT_GLOBALHEADER)
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    Checked(avio_open(&format_->pb, path_.c_str(), AVIO_FLAG_WRITE), About("Cannot write", path_));
    fileOpen_ = true;
    Checked(avcodec_open2(encoder_, codec_, &encoderOptions_), "Cannot start the " + std::string(codec_->name) + " encoder");
    Checked(avcodec_parameters_from_context(stream_->codecpar, encoder_), "Cannot describe the video stream");
    Checked(avformat_write_header(format_, nullptr), About("Cannot write", path_));

    frame_ = Allocated(av_frame_alloc(), "frame");
    frame_->format = pixelFormat_;
    frame_->width = paddedWidth_;
    frame_->height = paddedHeight_;
    Checked(av_frame_get_buffer(frame_, 0), "Cannot make the video's frame");
    packet_ = Allocated(av_packet_alloc(), "packet");
    converter_ = Allocated(sws_getContext(paddedWidth_, paddedHeight_, AV_PIX_FMT_BGR0, paddedWidth_, paddedHeight_,
                                          AVPixelFormat(pixelFormat_), SWS_POINT, nullptr, nullptr, nullptr),
                           "colour converter");
}

void VideoWriter::addFrame(const Image32& image)
{
    fillFrame(image);
    frame_->pts = nextPts_++;
    encode(frame_);
}

void VideoWriter::finish()
{
    encode(nullptr);
    Checked(av_write_trailer(format_), About("Cannot write", path_));
    Checked(avio_closep(&format_->pb), About("Cannot write", path_));
    finished_ = true;
}

// The image into the padded picture (its edge stays black), then into the
// encoder's pixel format.
void VideoWriter::fillFrame(const Image32& image)
{
    const std::size_t rowBytes = std::size_t(paddedWidth_) * kViewBytesPerPixel;
    const std::size_t imageRowBytes = std::size_t(image.width()) * kViewBytesPerPixel;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(padded_.data() + std::size_t(row) * rowBytes, image.row(row), imageRowBytes);
    Checked(av_frame_make_writable(frame_), "Cannot make the video's frame");
    const std::uint8_t* const source[] = {padded_.data()};
    const int sourceStride[] = {int(rowBytes)};
    sws_scale(converter_, source, sourceStride, 0, paddedHeight_, frame_->data, frame_->linesize);
}

// Sends a frame (nullptr: the end) and writes every packet the encoder has ready.
void VideoWriter::encode(const AVFrame* frame)
{
    Checked(avcodec_send_frame(encoder_, frame), About("Cannot encode", path_));
    for (;;) {
        const int received = avcodec_receive_packet(encoder_, packet_);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        Checked(received, About("Cannot encode", path_));
        av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        Checked(av_interleaved_write_frame(format_, packet_), About("Cannot write", path_));
    }
}

void VideoWriter::close() noexcept
{
    sws_freeContext(converter_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&encoder_);
    if (format_ && format_->pb)
        avio_closep(&format_->pb);
    avformat_free_context(format_);
    av_dict_free(&encoderOptions_);
    converter_ = nullptr;
    format_ = nullptr;
}
