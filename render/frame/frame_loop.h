#pragma once

#include "compose_frame.h"
#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"

#include <functional>

// Animates the globe until Stop: compose a frame and show it, let pending
// window events run, turn the texel columns by four; again while
// StopRequested is false. The frames are composed by `frames`: the program's
// own unless another is given. A Stop given during a frame's event step ends the
// loop before that frame's turn: the globe stands still at the turn of the
// frame it shows, and what is composed on it later starts from there.
//
// While the view cannot be seen the loop keeps its pace and its turn but
// composes and shows nothing; the first frame it composes again is the one it
// would have shown at that beat.
//
// A change the hand asked for (Globe::hand) is applied after the event step;
// after the last one, the globe standing still shows it in a frame of its own.
//
// A Start clicked during an event step is handed to serveStart after that
// step; it prepares the run again and returns whether it succeeded. The loop
// then goes on from the new buffers with a frame of its own, before any turn;
// after a failed one it goes on as if nothing had been clicked.
void RunFrameLoop(Globe& globe, GlobeHost& host, const std::function<bool()>& serveStart,
                  FrameComposing frames = ProgramFrames());
