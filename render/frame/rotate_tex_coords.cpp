/*
 * Forwards the turn to the frame cache, which keeps its count.
 */
#include "rotate_tex_coords.h"

void RotateTexCoords(FrameCache& frames, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    frames.turn(buffers, viewWidth, viewHeight);
}
