#pragma once

#include "pixel_grids.h"
#include "texel_columns.h"

// The per-pixel data computed once per Start and read by every frame. The
// program has one; tests make their own. Reading changes nothing. Every write
// goes through a writing accessor, which has the texel columns written out
// first, so that the frames meet what was written.
class PixelBuffers {
public:
    const TPoint3D& SurfacePoints(int column, int row) const { return grids_.SurfacePoints(column, row); }
    const float& LandLight(int column, int row) const { return grids_.LandLight(column, row); }
    const float& SeaLight(int column, int row) const { return grids_.SeaLight(column, row); }
    // The texel as the frames so far leave it (TexelColumns::at).
    TTexCoord TexCoords(int column, int row) const { return columns_.at(grids_, column, row); }
    // The plain buffers, for a pass over many elements.
    const PixelGrids& grids() const { return grids_; }

    TPoint3D& SurfacePoints(int column, int row) { return writeGrids().SurfacePoints(column, row); }
    float& LandLight(int column, int row) { return writeGrids().LandLight(column, row); }
    float& SeaLight(int column, int row) { return writeGrids().SeaLight(column, row); }
    PixelGrids& writeGrids()
    {
        columns_.settleForWriting(grids_);
        return grids_;
    }
    // For the texture-coordinate pass and whatever else writes texels.
    ColumnMajorGrid<TTexCoord>& writeTexCoords() { return columns_.write(grids_); }
    // For passes that write every element of every buffer over a viewWidth x
    // viewHeight extent (TexelColumns::settleForRewriting); the texels then
    // through writeTexCoords.
    PixelGrids& rewriteGrids(int viewWidth, int viewHeight)
    {
        columns_.settleForRewriting(grids_, viewWidth, viewHeight);
        return grids_;
    }

    // What frames do with the columns: compose, skip, turn.
    TexelColumns& columns() { return columns_; }

private:
    PixelGrids grids_;
    TexelColumns columns_;
};
