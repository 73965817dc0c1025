#include "frame_loop.h"

#include "apply_hand_change.h"
#include "compose_frame.h"

namespace {

void ComposeAndShowIfSeen(Globe& globe, GlobeHost& host, FrameComposing& frames)
{
    if (!host.viewExposed()) {
        SkipFrame(globe);
        return;
    }
    ComposeFrame(globe, host, frames);
    host.showFrameRegion(CutRegion(globe.viewImage.width(), globe.viewImage.height()));
    host.frameShown();
}

} // namespace

void RunFrameLoop(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart, FrameComposing frames)
{
    for (;;) {
        ComposeAndShowIfSeen(globe, host, frames);
        host.runPendingEvents();
        if (globe.runControl.takePendingStart() && serveStart())
            continue;
        if (const std::optional<HandChange> change = globe.hand.take())
            ApplyHandChange(globe, host, *change);
        CountTurn(globe);
        if (globe.runControl.stopRequested())
            return;
    }
}
