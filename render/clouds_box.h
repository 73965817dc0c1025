#pragma once

#include "globe.h"

// The Clouds box ticked or unticked: the day map the frames sample becomes
// the clouds picture, or the plain day map again under the name unticking
// reads ("MapEarth.png", not the Start's "EarthMap.png"), at once, so the
// next frame samples it. Errors as LoadPng; the sampled map stays as it was.
void ChooseClouds(Globe& globe, bool ticked);
