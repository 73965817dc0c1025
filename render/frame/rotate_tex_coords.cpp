#include "rotate_tex_coords.h"

void RotateTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    buffers.turnTexCoords(viewWidth, viewHeight);
}
