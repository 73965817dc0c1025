#pragma once

#include "frame_composing.h"

// The program from its command line to its end: the windows, the options,
// the event loop until the view window is closed; returns the exit status.
// With composeFrame given, the frames the loop shows are composed by it in
// place of the program's (the floor program, bench/floor_main.cpp).
int RunProgram(int& argc, char* argv[], FrameComposing composeFrame = {});
