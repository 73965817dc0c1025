#pragma once

#include "still_painter.h"

#include "look_at.h"

#include <optional>
#include <string>

// The still as the turning globe's first frame shows it, drawn in one sweep
// without a run's per-pixel buffers (DrawStill), on the pictures of
// `programDir`: the sun of the moment's minute in the sun's boxes (as the
// "now" box writes it), Sun and night light ticked, seen from `lookAt`, by
// default the local side (DefaultLookAt: latitude 20 at the time zone's
// longitude at that moment), the globe fitted
// to the view as Home fits it. The view has the size asked for where the
// core takes it (on the starry sky drawn for it), else the background
// picture's, placed at the middle of a black picture of the size asked for
// and cut where that is smaller. Nothing is kept once the picture is made.
StillPainter FirstFrameStill(std::string programDir, std::optional<LookAt> lookAt = {});

// `view` at the middle of a black picture of width x height, cut where it is larger.
Image24 CentredOnBlack(const Image32& view, int width, int height);
