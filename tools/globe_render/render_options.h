#pragma once

#include "globe_host.h"

#include <string>

// What one run of globe-render is asked to do.
struct RenderOptions {
    std::string dir;       // the program folder with the pictures, ending in '/'; empty: the tool's own folder
    ParameterTexts texts;  // the panel's boxes, as texts
    bool sun = false;      // the "Sun" box
    bool lights = false;   // the "night light" box
    bool clouds = false;   // the "Clouds" box, ticked once the Start has loaded its pictures
    int frames = 1;        // frames to compose before Stop
    std::string outPrefix; // frames go to outPrefix-N.png; empty: none are written
    bool help = false;
};

// Reads the command line. An unknown option, a missing value or a frame count
// that is not a whole number of at least 1 raises GlobeError.
RenderOptions ParseRenderOptions(int argc, const char* const* argv);

// The text that --help prints.
std::string RenderUsage();
