// The module globe-render-video.so: the video writer over FFmpeg's libraries,
// loaded by globe-render only for --video (video_sink.h).

#include "video_sink.h"
#include "video_writer.h"

namespace {

class WriterSink : public VideoSink {
public:
    explicit WriterSink(const std::string& path) : writer_(path) {}

    void begin(int width, int height) override { writer_.begin(width, height); }
    void addFrame(const Image32& frame) override { writer_.addFrame(frame); }
    void finish() override { writer_.finish(); }

private:
    VideoWriter writer_;
};

} // namespace

// Errors come out as GlobeError, which the tool catches as its own.
extern "C" [[gnu::visibility("default")]] VideoSink* GlobeOpenVideo(const std::string& path)
{
    return new WriterSink(path);
}
