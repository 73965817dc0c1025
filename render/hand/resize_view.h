#pragma once

#include "globe.h"
#include "globe_host.h"

#include <optional>

// The view computed again at the size the host now wants it (GlobeHost::viewSize),
// keeping the globe's turn, when that differs from the view image's: the
// background for the new size (the picture at its own size, else the sky
// drawn), the top edge of the 2-D window following the view's new shape (x1,
// x2 and y1 kept) of `texts` (a gesture's; none: the boxes'), the passes, the
// turns made again; the host is shown the texts. Returns whether the size
// changed.
//
// A size the buffers cannot take, a background that cannot be read or boxes
// the scene refuses leave the view as it was, at its old size: a window's
// size never shows an error box, and the next Start names the fault.
bool ResizeKeepingTurns(Globe& globe, GlobeHost& host, const std::optional<ParameterTexts>& texts = {});
