#pragma once

#include "globe.h"

// The three passes over the view image's extent, in the order in which each
// needs the one before: surface points, lighting, texture coordinates.
void ComputePixelBuffers(Globe& globe);
