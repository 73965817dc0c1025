#include "frame_loop.h"

#include "apply_hand_change.h"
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
        const std::optional<HandChange> change = globe.hand.take();
        if (change)
            ApplyHandChange(globe, host, *change);
        CountTurn(globe);
        if (globe.runControl.stopRequested()) {
            // A change asked for in the last event step (a gesture, a switch)
            // would otherwise never be seen: the globe now stands still.
            if (change)
                ShowStillFrame(globe, host);
            return;
        }
    }
}
