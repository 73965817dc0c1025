#pragma once

#include "frame_cache.h"
#include "pixel_buffers.h"

// Turns the globe by four texel columns: u -= 4 for every entry of the view
// extent (viewWidth x viewHeight), globe or not, inside the frame region or
// not; v stays. Nothing is wrapped here: a column that becomes negative is
// wrapped when its pixel is next composed. Entries beyond the extent are left
// alone, and the extent is cut to the buffers. The turn is counted in frames
// and reaches the buffers when frames is flushed (see FrameCache).
void RotateTexCoords(FrameCache& frames, PixelBuffers& buffers, int viewWidth, int viewHeight);
