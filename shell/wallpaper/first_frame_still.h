#pragma once

#include "still_painter.h"

#include <string>

// The still as the turning globe's first frame shows it: one Start of the
// program's core without a window, on the pictures of `programDir`, with
// the sun of the moment's minute in the sun's boxes (as the "now" box
// writes it) and Sun and night light ticked; the other boxes as the panel
// starts but the top edge, which keeps the globe round. The view has the
// size asked for where the core takes it (on the starry sky drawn for it),
// else the background picture's, placed at the middle of a black picture of
// the size asked for and cut where that is smaller. Nothing of the Start is
// kept once the picture is made.
StillPainter FirstFrameStill(std::string programDir);

// `view` at the middle of a black picture of width x height, cut where it is larger.
Image24 CentredOnBlack(const Image32& view, int width, int height);
