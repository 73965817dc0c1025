/*
 * Reads a video through the usual FFmpeg chain: open the container, pick a video stream, open its
 * decoder, then feed packets and collect frames. DecodeVideo owns the FFmpeg objects through
 * unique_ptrs, so a throw from Check at any step still frees them. Receive runs after each packet
 * and once more after the flush, adding to the same DecodedVideo.
 */
#include "decoded_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

void Check(int result, const char* what)
{
    if (result < 0)
        throw std::runtime_error(std::string("decoding the video: ") + what);
}

// FFmpeg's free functions take the address of a pointer and null it; the by-value parameter gives
// them a local one to clear. The three deleters below work alike.
struct InputCloser {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct DecoderFreer {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// Drops the fourth, unused byte of each bgr0 pixel. Rows are stepped by linesize, which may be
// larger than 4 * width because of padding.
Image24 Picture(const AVFrame& frame)
{
    Image24 picture(frame.width, frame.height);
    for (int row = 0; row < frame.height; ++row)
        for (int column = 0; column < frame.width; ++column)
            std::memcpy(picture.row(row) + 3 * column, frame.data[0] + row * frame.linesize[0] + 4 * column, 3);
    return picture;
}

// Takes every frame the decoder has ready.
void Receive(AVCodecContext& decoder, AVFrame& frame, DecodedVideo& video)
{
    for (;;) {
        const int received = avcodec_receive_frame(&decoder, &frame);
        // EAGAIN means the decoder wants another packet, EOF that it is drained; neither is a
        // failure.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        Check(received, "a frame");
        ++video.frameCount;
        // Frames in other formats are counted but leave no picture.
        if (frame.format == AV_PIX_FMT_BGR0)
            video.pictures.push_back(Picture(frame));
    }
}

} // namespace

DecodedVideo DecodeVideo(const std::string& path)
{
    AVFormatContext* opened = nullptr;
    Check(avformat_open_input(&opened, path.c_str(), nullptr, nullptr), "opening the file");
    const std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    Check(avformat_find_stream_info(input.get(), nullptr), "the streams");
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Check(index, "no video stream");
    AVStream* stream = input->streams[index];

    const std::unique_ptr<AVCodecContext, DecoderFreer> decoder(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar), "the stream's parameters");
    Check(avcodec_open2(decoder.get(), codec, nullptr), "opening the decoder");

    DecodedVideo video{codec->name, decoder->width, decoder->height,
                       av_q2d(av_guess_frame_rate(input.get(), stream, nullptr)), 0, {}};
    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == index)
            Check(avcodec_send_packet(decoder.get(), packet.get()), "a packet");
        // Packets of other streams are released here too, before the next read reuses the packet.
        av_packet_unref(packet.get());
        Receive(*decoder, *frame, video);
    }
    // A null packet starts the flush: a decoder may hold back frames, for instance to reorder
    // them, and gives them up only now.
    Check(avcodec_send_packet(decoder.get(), nullptr), "the end");
    Receive(*decoder, *frame, video);
    return video;
}
