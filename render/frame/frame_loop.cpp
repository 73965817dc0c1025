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
    host.frameShown();
}

} // namespace

void RunFrameLoop(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart)
{
    for (;;) {
        ComposeAndShowIfSeen(globe, host);
        host.runPendingEvents();
        if (globe.runControl.takePendingStart() && serveStart())
            continue;
        CountTurn(globe);
        if (globe.runControl.stopRequested())
            return;
    }
}
