#pragma once

#include "globe.h"

// The Clouds box ticked or unticked: the day map the frames sample becomes
// the clouds picture, or the plain day map again under the name unticking
// reads ("MapEarth.png", not the Start's "EarthMap.png"), at once, so the
// next frame samples it. Errors as LoadPng; the sampled map stays as it was.
void ChooseClouds(Globe& globe, bool ticked);

// The map a Start samples, as its Clouds box stands: the clouds picture when
// ticked, else the day map "EarthMap.png". The day map is already in
// ImageTextura (the wrap width comes from it either way); the map goes into
// ImageHelp through the picture store. Unticked, no clouds picture is read.
// A clouds picture that cannot be loaded, or of another size than the day
// map, raises GlobeError naming it, and ImageHelp stays as it was.
void LoadStartSampledMap(Globe& globe, bool cloudsTicked);

// Raises that error for a clouds picture (read from `path`) of another size
// than the day map.
void CheckCloudsSize(const std::string& path, const Image24& clouds, const Image24& dayMap);
