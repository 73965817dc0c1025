#include "frame_loop.h"

#include "compose_frame.h"

namespace {

void ComposeAndShowIfSeen(Globe& globe, GlobeHost& host)
{
    if (!host.viewExposed()) {
        SkipFrame(globe);
        return;
    }
    ComposeFrame(globe, host);
    host.showFrameRegion(CutRegion(globe.viewImage.width(), globe.viewImage.height()));
}

} // namespace

void RunFrameLoop(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart)
{
    for (;;) {
        ComposeAndShowIfSeen(globe, host);
        host.runPendingEvents();
        if (globe.startRequests.take() && serveStart())
            continue;
        CountTurn(globe);
        if (globe.buffers.StopRequested)
            return;
    }
}
