#pragma once

#include "globe.h"
#include "globe_host.h"

// The view computed again from the boxes' texts, the globe keeping its turn:
// the scene read as a Start reads it (ReadParameters, SetWindow, SetViewer,
// SetSunDirection), the view image back to the Start's background, the three
// passes, then the turns the globe had made (T) made again, unseen. No
// picture is loaded. The next frame composed is the frame a Start with these
// texts composes at turn T; the frame at turn T counts as made (skipped), as
// after an extra beat.
//
// Texts the scene refuses raise GlobeError before anything changes; a pass
// that fails brings the view back as it was computed before, then raises.
void RecomputeKeepingTurns(Globe& globe, const ParameterTexts& texts);
