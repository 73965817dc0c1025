#pragma once

#include "pixel_colour.h"

#include <functional>

struct Globe;

// What composes the frames a run shows into the globe's view image, with the
// switches the boxes give at that frame: the program's own frame
// (ProgramFrames, compose_frame.h) unless the run is given another. The floor
// program, which the program's cost is measured against, gives its floor
// frame.
using FrameComposing = std::function<void(Globe& globe, FrameSwitches switches)>;
