#pragma once

#include "cloud_field.h"
#include "pixel_image.h"

// The day map with the clouds laid over it in white, each texel as opaque as the
// cloud at its point of the globe. Thin cloud keeps the order of a texel's
// channels (sea stays bluest), since white adds the same to each of them.
Image24 AddClouds(const Image24& dayMap, const CloudField& clouds);
