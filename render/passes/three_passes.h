#pragma once

#include "column_workers.h"
#include "pixel_buffers.h"
#include "scene_state.h"

// The three passes over a viewWidth x viewHeight view image with a
// mapWidth x mapHeight day map: the buffers, RayT and any error come out as
// from ComputeSurfacePoints, ComputeLighting and ComputeTexCoords one after
// the other. Where none of them can fail (a 2-D window of a sensible size,
// as every view the program shows has), each column is taken through all
// three while its points are still in the cache, rather than reading every
// point from memory again for each later pass. The workers share the
// columns; without them the passes run on the calling thread alone, with the
// same results.
void ComputeThreePasses(ColumnWorkers& workers, SceneState& scene, PixelBuffers& buffers, int viewWidth,
                        int viewHeight, int mapWidth, int mapHeight);
void ComputeThreePasses(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth,
                        int mapHeight);
