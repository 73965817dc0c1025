#pragma once

#include "globe_host.h"
#include "scene_state.h"

#include <string>

// Takes the parameter boxes into the scene state, each by ReadNumber, in this
// order: X1, X2, Y1, Y2, then ObsLongit := 1.0, then ObsLatit, ObsDist,
// SunLongit, SunLatit. A value beyond the double range raises GlobeError; the
// fields stored before it keep their new values, the rest their old ones.
void ReadParameters(SceneState& scene, const ParameterTexts& texts);

// The scene the passes start from: the boxes taken in (ReadParameters), then
// the 2-D window for a viewWidth x viewHeight view image, the viewer and the
// sun's direction. Raises GlobeError as ReadParameters does.
void ReadScene(SceneState& scene, const ParameterTexts& texts, int viewWidth, int viewHeight);

// SetY2, the top-edge rule, run when one of the boxes X1, X2 and Y1 loses the
// focus: X1, X2 and Y1 from their texts, then Y2 := ComputeY2 for an
// imageWidth x imageHeight view image, each stored as soon as it is made.
// Returns the text the top edge's box then shows (FormatFixed2). A value
// beyond the double range raises GlobeError; the fields stored before it keep
// their new values.
std::string SetY2(SceneState& scene, const ParameterTexts& texts, int imageWidth, int imageHeight);
