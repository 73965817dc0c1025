#include "frame_loop.h"

#include "apply_hand_change.h"
#include "compose_frame.h"

void ShowFrameOfTheBeat(Globe& globe, GlobeHost& host, FrameComposing& frames)
{
    if (!host.viewExposed()) {
        SkipFrame(globe);
        return;
    }
    ComposeFrame(globe, host, frames);
    // The globe of the frame before may have stood elsewhere (a tilt, a zoom
    // computed the view again in between): its pixels are shown too, as the
    // background they went back to.
    const ViewRect drawn = globe.buffers.globeBounds();
    const ViewRect view = WholeView(globe.viewImage.width(), globe.viewImage.height());
    host.showFrameRegion(Overlap(Bounding(drawn, globe.showWithNextFrame), view));
    globe.showWithNextFrame = drawn;
    host.frameShown();
}

bool NextBeat(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart, FrameComposing& frames)
{
    if (globe.runControl.takePendingStart() && serveStart()) {
        ShowFrameOfTheBeat(globe, host, frames);
        return true;
    }
    const std::optional<HandChange> change = globe.hand.take();
    if (change)
        ApplyHandChange(globe, host, *change);
    if (globe.runControl.stopRequested()) {
        // Stopped, the globe stands at the turn of the frame on screen: the
        // last frame's turn is left uncounted (only a frame composed on the
        // stopped globe would read it; a Start writes the columns anew), so a
        // switch or a tilt shows that turn again and a drag turns from it. A
        // change asked for in the last events shows now, as it would on the
        // stopped globe.
        if (change)
            ShowStillFrame(globe, host);
        return false;
    }
    CountTurn(globe);
    ShowFrameOfTheBeat(globe, host, frames);
    return true;
}
