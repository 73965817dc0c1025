#pragma once

#include "pixel_buffers.h"
#include "view_area.h"

// The texel of a mapWidth x mapHeight equirectangular map (column 0 at
// longitude 0, columns eastward, row 0 at the north pole) that covers the
// globe point s; u = v = -5000 for a point that shows no globe (ShowsNoGlobe).
TTexCoord TexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight);
// The same texel, computed in double precision wherever that is sure to give
// the same column and row, else as above: several times faster.
TTexCoord QuickTexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight);
// QuickTexCoordAt for some rows of one column, from its points.
void FillTexCoordColumn(const TPoint3D* points, TTexCoord* texels, RowSpan rows, int mapWidth, int mapHeight);
// The texel of a pixel without globe, -5000 in u and v, for some rows of one
// column whose points all hold the miss mark.
void FillMissTexCoords(TTexCoord* texels, RowSpan rows);

// Whether a mapWidth x mapHeight map has a texel to show: ComputeTexCoords
// refuses one that has none.
bool MapHasTexels(int mapWidth, int mapHeight);

// Fills TexCoords from SurfacePoints for every pixel of a viewWidth x
// viewHeight view image. Elements outside the image area are untouched. A view
// size that does not fit the buffers, or a map with no texel, raises
// GlobeError, nothing written.
void ComputeTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth, int mapHeight);
