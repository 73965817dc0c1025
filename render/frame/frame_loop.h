#pragma once

#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"

#include <functional>

// The globe animated beat by beat, each beat called by the host when its
// loop is ready for the next frame (the screen's refresh, the browser's
// animation frame, a plain loop): compose a frame and show it; the host's
// events run; at the next beat turn the texel columns by four and compose
// again, while StopRequested is false. The frames are composed by `frames`
// (the program's own, ProgramFrames, unless the host gives another). A Stop
// given between two beats ends the run at the next one, before that frame's
// turn: the globe stands still at the turn of the frame it shows, and what is
// composed on it later starts from there.
//
// While the view cannot be seen a beat keeps the turn but composes and
// shows nothing; the first frame it composes again is the one it would
// have shown at that beat.
//
// A change the hand asked for (Globe::hand) is applied at the beat after the
// host's events; after the last ones, the globe standing still shows it in a
// frame of its own.

// The frame of this beat: composed and shown, or skipped while the view
// cannot be seen. A run's first beat has only this, right after the run is
// prepared.
void ShowFrameOfTheBeat(Globe& globe, GlobeHost& host, FrameComposing& frames);

// Every later beat. A Start clicked since the last beat is handed to
// serveStart first; it prepares the run again and returns whether it
// succeeded. The new run's first frame follows, before any turn; after a
// failed one the beat goes on as if nothing had been clicked: the change the
// hand asked for, then, unless Stop was asked, the turn and the next frame.
// Returns whether the run goes on.
bool NextBeat(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart, FrameComposing& frames);
