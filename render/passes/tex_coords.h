#pragma once

#include "column_workers.h"
#include "pixel_buffers.h"
#include "view_area.h"

#include <cstdint>

// The texel column and row of a pixel without globe.
inline constexpr std::int32_t kNoTexel = -5000;

// The texel of a mapWidth x mapHeight equirectangular map (column 0 at
// longitude 0, columns eastward, row 0 at the north pole) that covers the
// globe point s; u = v = -5000 for a point that shows no globe (ShowsNoGlobe).
TTexCoord TexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight);
// The same texel, computed in double precision wherever that is sure to give
// the same column and row, else as above: several times faster.
TTexCoord QuickTexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight);
// Nearer the poles than |z| = kLatitudeDefinedZ the extended latitude's own
// rounding of 1 - z^2 grows; there the row is left to extended precision.
inline constexpr double kLatitudeDefinedZ = 0.9999;
// The column of QuickTexCoordAt for a globe point (x, y, z) before its wrap
// (WrappedColumn), and its row.
std::int32_t QuickUnwrappedColumn(double x, double y, int mapWidth);
std::int32_t QuickTexelRow(double z, int mapHeight);
// The texel of a pixel without globe, -5000 in u and v, for some rows of one
// column whose points all hold the miss mark.
void FillMissTexCoords(TTexCoord* texels, RowSpan rows);

// Whether a mapWidth x mapHeight map has a texel to show: ComputeTexCoords
// refuses one that has none.
bool MapHasTexels(int mapWidth, int mapHeight);
// Raises the GlobeError of ComputeTexCoords for a map that has none.
void CheckMapSize(int mapWidth, int mapHeight);

// Fills TexCoords from SurfacePoints for every pixel of a viewWidth x
// viewHeight view image. Elements outside the image area are untouched. A view
// size that does not fit the buffers, or a map with no texel, raises
// GlobeError, nothing written. Shared by the workers; without them on the
// calling thread alone, with the same results.
void ComputeTexCoords(ColumnWorkers& workers, PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth,
                      int mapHeight);
void ComputeTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth, int mapHeight);
