#include "frame_loop.h"

#include "compose_frame.h"
#include "rotate_tex_coords.h"

namespace {

// Brings the buffers up to date however the loop ends, also by an error.
class FlushWhenDone {
public:
    explicit FlushWhenDone(Globe& globe) : globe_(globe) {}
    FlushWhenDone(const FlushWhenDone&) = delete;
    FlushWhenDone& operator=(const FlushWhenDone&) = delete;
    ~FlushWhenDone() { globe_.frames.flush(globe_.buffers); }

private:
    Globe& globe_;
};

void ComposeAndShowIfSeen(Globe& globe, GlobeHost& host)
{
    if (!host.viewExposed()) {
        SkipFrame(globe);
        return;
    }
    ComposeFrame(globe, host);
    host.showFrameRegion(CutRegion(globe.viewImage.width(), globe.viewImage.height()));
    host.frameShown();
}

} // namespace

void RunFrameLoop(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart)
{
    const FlushWhenDone flush(globe);
    for (;;) {
        ComposeAndShowIfSeen(globe, host);
        host.runPendingEvents();
        if (globe.runControl.takePendingStart() && serveStart())
            continue;
        RotateTexCoords(globe.frames, globe.buffers, globe.viewImage.width(), globe.viewImage.height());
        if (globe.runControl.stopRequested())
            return;
    }
}
