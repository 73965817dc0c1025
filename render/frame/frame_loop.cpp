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
        const std::optional<HandChange> change = globe.hand.take();
        if (change)
            ApplyHandChange(globe, host, *change);
        if (globe.runControl.stopRequested()) {
            // Stopped, the globe stands at the turn of the frame on screen:
            // the last frame's turn is left uncounted (only a frame composed
            // on the stopped globe would read it; a Start writes the columns
            // anew), so a switch or a tilt shows that turn again and a drag
            // turns from it. A change asked for in this last event step shows
            // now, as it would on the stopped globe.
            if (change)
                ShowStillFrame(globe, host);
            return;
        }
        CountTurn(globe);
    }
}
