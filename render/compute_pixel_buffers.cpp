#include "compute_pixel_buffers.h"

#include "lighting.h"
#include "surface_points.h"
#include "tex_coords.h"

void ComputePixelBuffers(Globe& globe)
{
    const int width = globe.viewImage.width();
    const int height = globe.viewImage.height();
    const TFormOfTexture& maps = globe.FormOfTexture;
    ComputeSurfacePoints(globe.scene, globe.buffers, width, height);
    ComputeLighting(globe.scene, globe.buffers, width, height);
    ComputeTexCoords(globe.buffers, width, height, maps.wrapWidth(), maps.ImageHelp.height());
}
