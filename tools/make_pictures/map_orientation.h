#pragma once

#include "pixel_image.h"

// The program's maps put longitude 0 at column 0, with columns running east and
// row 0 at the north pole. NASA's equirectangular maps start at 180 degrees west
// instead, so Greenwich lies in their middle column.

// The map turned by half a turn of longitude: column c of the result is column
// (c + width / 2) mod width of the map. For a 2048-texel map that starts at
// 180 W, column 1024 (longitude 0) becomes column 0 and column 0 (180 W)
// becomes column 1024, so the result starts at longitude 0.
Image24 StartAtGreenwich(const Image24& map);
