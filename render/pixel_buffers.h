#pragma once

#include "compose_list.h"
#include "pixel_grids.h"
#include "texel_column.h"

#include <cstdint>

// The per-pixel data computed once per Start and read by every frame, and the
// stop flag. The program has one; tests make their own.
//
// After every frame the frame loop turns the texel column of every entry of
// the view extent by -4, and a frame wraps each negative column it composes.
// Rewriting a million columns per frame would cost more than the frame itself,
// so both are held back: the turns are counted, and the columns that frames
// compose live in a ComposeList. Every access below first brings the buffers
// up to date, so whoever reads them finds exactly the values that the frame
// loop defines.
class PixelBuffers {
public:
    // A non-const access may write, so it also drops the compose list, which
    // the next frame then builds again from the buffers.
    TPoint3D& SurfacePoints(int column, int row) { return grids().SurfacePoints(column, row); }
    float& LandLight(int column, int row) { return grids().LandLight(column, row); }
    float& SeaLight(int column, int row) { return grids().SeaLight(column, row); }
    TTexCoord& TexCoords(int column, int row) { return grids().TexCoords(column, row); }
    // Frames change only the texel columns, so only those need bringing up to date for a read.
    const TPoint3D& SurfacePoints(int column, int row) const { return grids_.SurfacePoints(column, row); }
    const float& LandLight(int column, int row) const { return grids_.LandLight(column, row); }
    const float& SeaLight(int column, int row) const { return grids_.SeaLight(column, row); }
    const TTexCoord& TexCoords(int column, int row) const { return grids().TexCoords(column, row); }

    // The plain buffers, up to date, for a pass over many elements. Good until
    // the next frame.
    PixelGrids& grids()
    {
        settle();
        return grids_;
    }
    const PixelGrids& grids() const
    {
        settle();
        return grids_;
    }

    bool StopRequested = false;

    // The frame loop's turn: u -= 4 for every entry of a viewWidth x
    // viewHeight extent (cut to the buffers), counted now and applied when the
    // buffers are next read.
    void turnTexCoords(int viewWidth, int viewHeight);
    // The compose list of the region cut, for a day map wrapWidth wide; built
    // from the buffers unless it is there already. Its columns plus
    // columnOffset() are the columns that TexCoords holds for its pixels.
    ComposeList& composeList(RegionCut cut, int wrapWidth);
    std::uint32_t columnOffset() const { return 0u - kTurnColumns * turns_.count; }

private:
    struct Turns {
        int columns = 0;
        int rows = 0;
        std::uint32_t count = 0;
    };

    void settle() const
    {
        if (turns_.count != 0 || list_.built)
            settleNow();
    }
    // Applies the counted turns, writes the list's columns back and drops the list.
    void settleNow() const;

    // Bringing the buffers up to date changes how they are held, not what they
    // hold, so reads may do it.
    mutable PixelGrids grids_;
    mutable ComposeList list_;
    mutable Turns turns_;
};
