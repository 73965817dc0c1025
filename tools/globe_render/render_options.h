#pragma once

#include "globe_host.h"
#include "look_at.h"

#include <optional>
#include <string>

// What one run of globe-render is asked to do.
struct RenderOptions {
    std::string dir;       // the program folder with the pictures, ending in '/'; empty: the tool's own folder
    ParameterTexts texts;  // the panel's boxes, as texts
    bool sun = false;      // the "Sun" box
    bool lights = false;   // the "night light" box
    bool clouds = false;   // the "Clouds" box, ticked at the Start
    std::optional<int> frames; // frames to compose before Stop; see FramesToRun
    std::string outPrefix;     // frames go to outPrefix-N.png; empty: none are written
    std::string videoPath;     // frames go into this video file; empty: none is written
    std::string sunAt;         // the moment whose sun to show; empty: the sun boxes as given
    std::optional<LookAt> lookAt; // the place at the globe's centre; nothing: the boxes as given
    std::optional<ViewSize> size; // the view image's size, with the sky drawn for it; none: the background's
    bool fit = false;          // the 2-D window of the fit rule for the view's size, not the boxes'
    bool stats = false;        // print the times and the memory once the run has ended
    bool help = false;
};

// Reads the command line. An unknown option, a missing value, a frame count
// that is not a whole number of at least 1, a size that is not two such
// numbers around an "x" (1920x1080), --sun-at with --sun-lat or --sun-lon,
// --fit with a box of the 2-D window, a place --look-at cannot read, or
// --look-at with --obs-lat raises GlobeError. Whether the view can take the
// size is the Start's to say.
RenderOptions ParseRenderOptions(int argc, const char* const* argv);

// The frames a run composes: as many as asked; without --frames, one whole
// turn of the day map for a video and a single frame otherwise. The globe
// turns four texel columns a frame, so a day map W texels wide has turned
// once after ceil((W - 1) / 4) frames: 2048 -> 512, 16 -> 4, 1 -> 1.
int FramesToRun(const RenderOptions& options, int dayMapWidth);

// Whether the run draws a single frame and writes no video: that frame is
// drawn as a still (DrawStill), without the per-pixel buffers of a run.
bool DrawsAStill(const RenderOptions& options);

// The text that --help prints.
std::string RenderUsage();
