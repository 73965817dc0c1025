#pragma once

#include "pixel_image.h"
#include "utc_moment.h"

#include <functional>

// What draws the wallpaper: the Earth as it stands at `moment`, a picture of
// exactly width x height pixels. Raises GlobeError where it cannot draw (a
// picture of the program that cannot be read). The wallpaper holds the
// picture only until it is written.
using StillPainter = std::function<Image24(int width, int height, UtcSeconds moment)>;
