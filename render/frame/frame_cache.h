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
// that frames compose live in the compose list. Most frames do not even write
// the list: a frame skipped because nobody could see it, and one composed
// from the list's packed texels, only count; their wraps are made later, at
// once, when the list's columns are next needed or flushed.
// While the cache holds any of these, the buffers' TexCoords are behind what
// the frame loop defines; flush() brings them up to date. The frame loop
// flushes when it ends, and a Start before its passes write the buffers.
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
    // from the buffers unless it is there already. Its columns u are behind by
    // the frames that deferred their wraps; its packed texels never are.
    ComposeList& composeList(PixelBuffers& buffers, RegionCut cut, int wrapWidth);
    // The same list with every deferred wrap made, so that its columns plus
    // columnOffset() are the columns of its pixels: for a frame that reads
    // through the texture holder and wraps them itself.
    ComposeList& composeListWithColumns(PixelBuffers& buffers, RegionCut cut, int wrapWidth);
    // A frame of the list that made none of its wraps: one composed from the
    // packed texels. They are counted and made when the columns are next
    // asked for or flushed, so that the columns hold what that frame would
    // have left.
    void deferWraps();
    // A frame of the region cut that is not composed: nobody could see it.
    // Its wraps are deferred as above.
    void skipFrame(PixelBuffers& buffers, RegionCut cut, int wrapWidth);
    std::uint32_t columnOffset() const;
    // What the next frame adds to a packed column (ShiftedColumn): the turns
    // since the list was built, -4 each, modulo the list's wrapWidth - 1.
    std::uint32_t columnShift() const;
    // Writes the counted turns and the list's columns into the buffers and
    // drops the list: the buffers then hold exactly what the frame loop defines.
    void flush(PixelBuffers& buffers);

private:
    struct Turns {
        int columns = 0;
        int rows = 0;
        std::uint64_t count = 0;
    };

    struct DeferredFrames {
        std::uint32_t count = 0;
        bool turned = true; // whether the turn after the last one is made
    };

    // The deferred wraps are made once this many frames are waiting, about
    // every 18 minutes at 60 frames a second, so that a column with all of its
    // turns and none of its wraps stays far inside 32 bits.
    static constexpr std::uint32_t kMostDeferredFrames = 1u << 16;

    void buildListUnlessThere(PixelBuffers& buffers, RegionCut cut, int wrapWidth);
    // Makes the deferred frames' wraps in the list's columns.
    void makeDeferredWraps();
    void turnWithoutAFrame();

    std::unique_ptr<ComposeList> list_; // never null
    Turns turns_;
    DeferredFrames deferred_;
    bool frameSinceTurn_ = false; // since the last turn or the list's build
};
