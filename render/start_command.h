#pragma once

#include "compose_frame.h"
#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"

// The Start command: loads the pictures, takes the panel's parameters into the
// scene state, computes the per-pixel buffers once and runs the frame loop
// until Stop. Window events run once early (after the background is shown)
// and then once per frame.
//
// A Start clicked while the command is in progress is served by it, never run
// nested inside it: one clicked in the early event step by the rest of the
// command, which reads every picture and box afresh after that step; one
// clicked during the frame loop by the loop, which starts the run over in
// place (pictures, parameters, passes, without the early event step) and
// turns on from the new buffers. An error in a Start served by the loop goes
// to the host and the run goes on.
//
// Every picture is read from the program folder. The background must be from
// 651 x 721 (the frame region) to 1025 x 1001 (the buffers) pixels; another
// size, or a picture that cannot be loaded, ends the command with GlobeError
// before the picture replaces anything. Errors are not caught here.
//
// Start and Stop clicks reach it through Globe::runControl. The frames are
// composed by `frames`: as the program composes them unless another is given.
void RunStartCommand(Globe& globe, GlobeHost& host, FrameComposing frames = ProgramFrames());

