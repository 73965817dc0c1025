#include "frame_loop.h"

#include "compose_frame.h"
#include "rotate_tex_coords.h"

void RunFrameLoop(Globe& globe, GlobeHost& host)
{
    do {
        ComposeFrame(globe, host);
        host.showFrameRegion(CutRegion(globe.viewImage.width(), globe.viewImage.height()));
        host.runPendingEvents();
        RotateTexCoords(globe.buffers, globe.viewImage.width(), globe.viewImage.height());
    } while (!globe.buffers.StopRequested);
}
