// The page's frame step timed on its own (page_test.py calls this).

#include "the_page.h"

#include "compose_frame.h"

#include <emscripten.h>

extern "C" {

// One step of the frame loop between two beats, the turn and the compose as
// the boxes ask, without the draw; returns its milliseconds. Called many times
// in a row it gives the step hot, as the native benchmark FrameStep times it,
// beside the frames of a run, each of which comes a beat after the last.
// Returns -1 while a Start runs or before any view was computed.
EMSCRIPTEN_KEEPALIVE double globe_time_frame_step()
{
    Globe& globe = ThePage().globe;
    if (globe.runControl.commandInProgress() || !globe.hand.viewReady())
        return -1.0;
    const double start = emscripten_get_now();
    CountTurn(globe);
    ComposeFrame(globe, ThePage().host, ThePage().frames);
    return emscripten_get_now() - start;
}

} // extern "C"
