#pragma once

#include "texture_holder.h"

#include <functional>
#include <string>

// A Start's and a still's loads of the maps: `loadOthers` loads the day map
// and the map the frames sample, while the night lights of `lightsPath` are
// decoded on a thread of their own where there is one, so that both cores
// decode. The lights replace those of `maps` only after both worked, and a
// failure shows as it would one load after the other: loadOthers' first.
void LoadWithLightsBeside(const std::string& lightsPath, TFormOfTexture& maps, const std::function<void()>& loadOthers);
