#pragma once

#include "pixel_grids.h"

// The per-pixel data computed once per Start and read by every frame. The
// program has one; tests make their own. The buffers only hold the data: what
// frames keep between frames lives in the FrameCache, and reading the buffers
// never changes them.
class PixelBuffers {
public:
    TPoint3D& SurfacePoints(int column, int row) { return grids_.SurfacePoints(column, row); }
    float& LandLight(int column, int row) { return grids_.LandLight(column, row); }
    float& SeaLight(int column, int row) { return grids_.SeaLight(column, row); }
    TTexCoord& TexCoords(int column, int row) { return grids_.TexCoords(column, row); }
    const TPoint3D& SurfacePoints(int column, int row) const { return grids_.SurfacePoints(column, row); }
    const float& LandLight(int column, int row) const { return grids_.LandLight(column, row); }
    const float& SeaLight(int column, int row) const { return grids_.SeaLight(column, row); }
    const TTexCoord& TexCoords(int column, int row) const { return grids_.TexCoords(column, row); }

    // The plain buffers, for a pass over many elements.
    PixelGrids& grids() { return grids_; }
    const PixelGrids& grids() const { return grids_; }

private:
    PixelGrids grids_;
};
