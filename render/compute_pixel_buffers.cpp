/*
 * Hands the passes the view image's current size, the maps' wrap width and the sampled map's
 * height.
 */
#include "compute_pixel_buffers.h"

#include "three_passes.h"

void ComputePixelBuffers(Globe& globe)
{
    const int width = globe.viewImage.width();
    const int height = globe.viewImage.height();
    const TFormOfTexture& maps = globe.FormOfTexture;
    ComputeThreePasses(globe.workers, globe.scene, globe.buffers, width, height, maps.wrapWidth(), maps.ImageHelp.height());
}
