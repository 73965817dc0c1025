#pragma once

#include "globe_host.h"
#include "scene_state.h"

// Takes the parameter boxes into the scene state, each by ReadNumber, in this
// order: X1, X2, Y1, Y2, then ObsLongit := 1.0, then ObsLatit, ObsDist,
// SunLongit, SunLatit. A value beyond the double range raises GlobeError; the
// fields stored before it keep their new values, the rest their old ones.
void ReadParameters(SceneState& scene, const ParameterTexts& texts);
