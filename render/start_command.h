#pragma once

#include "globe.h"
#include "globe_host.h"

// The Start command: loads the pictures, takes the panel's parameters into the
// scene state, computes the per-pixel buffers once and runs the frame loop
// until Stop. Window events run once early (after the background is shown)
// and then once per frame; a Start given in one of them runs whole, nested.
//
// Every picture is read from the program folder. The background must be from
// 651 x 721 (the frame region) to 1025 x 1001 (the buffers) pixels; another
// size, or a picture that cannot be loaded, ends the command with GlobeError
// before the picture replaces anything. Errors are not caught here.
void RunStartCommand(Globe& globe, GlobeHost& host);
