#pragma once

#include "frame_region.h"
#include "pixel_grids.h"

#include <cstdint>
#include <vector>

// The largest light factor counted as ordinary: a texel byte times it stays
// far inside the range where a float truncates to a 32-bit integer exactly.
inline constexpr float kOrdinaryFactorTop = 16.0f;

// A row's stretch of globe pixels that lie next to each other.
struct ComposeRun {
    int row = 0;
    int firstColumn = 0;
    std::uint32_t first = 0; // index of its first pixel in the list
    std::uint32_t count = 0;
};

// The globe pixels of the frame region in the order a frame composes them
// (rows from the top, each left to right), with what a frame reads for each:
// the texel column and row and both light factors. The buffers are laid out
// [column][row], so a frame that walked them row by row would touch a new
// cache line at every pixel; this list is read front to back instead.
//
// The columns are kept without the turns made since the list was built: the
// same offset (-4 per turn) goes for every one of them, and only a wrap
// changes a stored column. A frame that reads the pictures directly takes
// its columns from `texels` instead and writes nothing: its wraps are made in
// u later, all at once (FrameCache). The list is built, written back and
// dropped by the FrameCache alone.

// A pixel whose colour a kernel leaves to PixelColour: one with a bright
// lights texel whose showing depends on the pixel's draw.
struct LeftPixel {
    std::uint32_t index = 0; // in the list
    std::uint8_t* bytes = nullptr;
};

class ComposeList {
public:
    // The list's data, in compose order. The frame that reads through the
    // texture holder adds a column's wrap to u (ColumnWrap); nothing else
    // changes it.
    std::vector<ComposeRun> runs;
    std::vector<std::uint32_t> u; // texel columns as 32-bit patterns, so sums wrap like the program's register
    std::vector<std::int32_t> v;
    std::vector<float> land;
    std::vector<float> sea;
    // Each pixel's texel as the kernels read it, one word a pixel: the column
    // the first frame after the build meets, wrapped (0 .. wrapWidth - 2), in
    // the low 16 bits (PackedColumn), the row in the high 16 (PackedRow). A
    // frame t turns later reads column (packed + shift) modulo wrapWidth - 1,
    // shift being -4 t modulo wrapWidth - 1 (ShiftedColumn). Empty unless
    // texelsPacked().
    std::vector<std::uint32_t> texels;
    // The pixels the last frame's kernel left to the exact per-pixel code; kept
    // from frame to frame so that a frame allocates nothing.
    std::vector<LeftPixel> left;

    std::size_t size() const { return u.size(); }
    bool built() const { return built_; }
    RegionCut cut() const { return cut_; }
    int wrapWidth() const { return wrapWidth_; }
    std::int32_t lowestRow() const { return lowestRow_; }
    std::int32_t highestRow() const { return highestRow_; }
    bool factorsOrdinary() const { return factorsOrdinary_; }
    // Every column lies in the wrap range, wrapWidth is 2 .. 65 536 and every
    // row 0 .. 65 535, so `texels` holds them all.
    bool texelsPacked() const { return !texels.empty(); }

private:
    friend class FrameCache;

    // Takes the globe pixels of the cut (those whose surface point has x other
    // than 0.0) from the buffers.
    void build(const PixelGrids& grids, RegionCut regionCut, int textureWidth);
    void packTexels();
    void clear();
    // Writes every column, plus offset, back into TexCoords.
    void writeBack(ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t offset) const;

    bool built_ = false;
    RegionCut cut_;
    int wrapWidth_ = 0; // the width of ImageTextura the list was built for
    // Every column lay within -(wrapWidth - 1) .. wrapWidth - 2 when the list was
    // built. A frame wraps a negative column by wrapWidth - 1 and the turn takes
    // kTurnColumns off, so from a width of kTurnColumns + 1 on the columns stay
    // in that range for good.
    bool columnsInWrapRange_ = false;
    // The cut's pixels as build numbers them; kept from build to build, so
    // that a Start's first frame finds them in memory already in place (1.4 MB
    // for the 601 x 591 pixels of the frame region).
    std::vector<std::int32_t> marks_;
    std::int32_t lowestRow_ = 0;  // of all v
    std::int32_t highestRow_ = 0; // of all v
    // Every light factor lay within 0 .. kOrdinaryFactorTop, as the lighting
    // pass makes them (up to 15.75).
    bool factorsOrdinary_ = false;
};

inline std::uint32_t PackedColumn(std::uint32_t texel) { return texel & 0xffffu; }
inline std::uint32_t PackedRow(std::uint32_t texel) { return texel >> 16; }

// The column a frame reads: a packed column moved on by the frame's shift,
// both within 0 .. wrap - 1, brought back into that range. With wrap 2047,
// 2000 shifted by 100 reads column 53.
inline std::uint32_t ShiftedColumn(std::uint32_t column, std::uint32_t shift, std::uint32_t wrap)
{
    // Both lie below 2^17, so a signed comparison, which any x86-64 vector
    // unit has, says the same as an unsigned one.
    const std::int32_t shifted = std::int32_t(column + shift);
    return std::uint32_t(shifted >= std::int32_t(wrap) ? shifted - std::int32_t(wrap) : shifted);
}
