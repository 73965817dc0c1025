#pragma once

#include "compose_frame.h"
#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"

#include <functional>

// The Start command, driven by the host's own loop: the click shows the
// background and returns to the host, whose events then run once; the host's
// next beat loads the pictures, takes the panel's parameters into the scene
// state, computes the per-pixel buffers once and shows the first frame; every
// beat after turns the globe and shows the next frame, until Stop
// (frame_loop.h). Stop is Globe::runControl's requestStop.
//
// A Start clicked while the command is in progress is served by it, never
// run beside or inside it: one clicked before the first beat by that beat,
// which reads every picture and box afresh; one clicked while the globe
// turns by the next beat, which starts the run over in place (pictures,
// parameters, passes) and turns on from the new buffers. An error in a Start
// served so goes to the host and the run goes on.
//
// Every picture is read from the program folder. The background must be from
// 651 x 721 (the frame region) to 1025 x 1001 (the buffers) pixels, and so
// must the size the host wants the view to have (GlobeHost::viewSize), for
// which the starry sky is drawn when the picture has another size; another
// size, or a picture that cannot be loaded, ends the command with GlobeError
// before the picture replaces anything. Errors are not caught here: they
// come out of the click or the beat, the command ended.

// Start clicked: returns whether a command began, which then wants beats;
// otherwise the command in progress serves the click.
bool StartClicked(Globe& globe, GlobeHost& host);

// One beat of the command in progress: the rest of its Start and the first
// frame, or the next frame, composed by `frames` (which the host keeps from
// beat to beat: the program's frames, ProgramFrames, unless it composes
// others); nothing when no command is in progress. Returns whether the run
// goes on and wants another beat.
bool Beat(Globe& globe, GlobeHost& host, FrameComposing& frames);

// A Start on a host without windows (globe-render, the benchmarks, the
// tests): the click, then beat after beat until the run ends, with the
// host's own step between two (its events: a frame written out, a Stop).
void RunStartInPlainLoop(Globe& globe, GlobeHost& host, const std::function<void()>& betweenBeats = {},
                         FrameComposing frames = ProgramFrames());
