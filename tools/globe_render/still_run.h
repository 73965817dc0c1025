#pragma once

#include "render_options.h"

#include <string>

// globe-render's single frame drawn as a still (DrawsAStill): the pictures
// loaded as a Start loads them from programDir, at the options' --size, the
// boxes (fitted to the view with --fit, for the observer's latitude they
// hold) and the look-at of the options, the still written as PREFIX-0.png
// with --out. With --stats it
// prints how long the loads, the still and the PNG took and the memory the
// process held at the end. Errors as the Start's (GlobeError).
void RunStill(const RenderOptions& options, const std::string& programDir);
