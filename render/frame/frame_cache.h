#pragma once

#include "frame_region.h"

#include <cstdint>
#include <memory>

class PixelBuffers;
class ComposeList;

// What the frames keep from frame to frame so that a frame writes nothing into
// the buffers: the turns counted and the compose list.
//
// After every frame the frame loop turns the texel column of every entry of
// the view extent by -kTurnColumns, and a frame wraps each negative column it
// composes. Rewriting a million columns per frame would cost more than the
// frame itself, so both are held here: the turns are counted, and the columns
// that frames compose live in the compose list. While the cache holds either,
// the buffers' TexCoords are behind what the frame loop defines; flush() brings
// them up to date. The frame loop flushes when it ends, and a Start before its
// passes write the buffers.
class FrameCache {
public:
    FrameCache();
    FrameCache(const FrameCache& other);
    FrameCache& operator=(const FrameCache& other);
    ~FrameCache();

    // The frame loop's turn: u -= kTurnColumns for every entry of a viewWidth x
    // viewHeight extent (cut to the buffers), counted now.
    void turn(PixelBuffers& buffers, int viewWidth, int viewHeight);
    // The compose list of the region cut, for a day map wrapWidth wide; built
    // from the buffers unless it is there already. Its columns plus
    // columnOffset() are the columns of its pixels.
    ComposeList& composeList(PixelBuffers& buffers, RegionCut cut, int wrapWidth);
    std::uint32_t columnOffset() const;
    // Writes the counted turns and the list's columns into the buffers and
    // drops the list: the buffers then hold exactly what the frame loop defines.
    void flush(PixelBuffers& buffers);

private:
    struct Turns {
        int columns = 0;
        int rows = 0;
        std::uint32_t count = 0;
    };

    std::unique_ptr<ComposeList> list_; // never null
    Turns turns_;
};
