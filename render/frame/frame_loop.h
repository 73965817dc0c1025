#pragma once

#include "globe.h"
#include "globe_host.h"

// Animates the globe until Stop: compose a frame, show it, let pending window
// events run, turn the texel columns by four; again while StopRequested is
// false. At least one frame is composed; a Stop given during a frame's event
// step ends the loop after that frame's rotation. A Start given there runs
// whole, with its own loop, inside the event step. When the loop ends the
// buffers hold what it defines (the frame cache is flushed).
void RunFrameLoop(Globe& globe, GlobeHost& host);
