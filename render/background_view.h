#pragma once

#include "pixel_image.h"

#include <string>

// The background picture at `path` as the view image takes it, with the
// padding byte. A picture of a size the per-pixel buffers do not take
// (view_limits.h), 0 x 0 among them, is refused with GlobeError naming the
// picture, its size and the limits.
Image32 BackgroundView(const std::string& path, const Image24& picture);
