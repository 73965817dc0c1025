#pragma once

#include "compose_list.h"
#include "frame_region.h"
#include "pixel_grids.h"
#include "texel_column.h"

#include <cstdint>
#include <optional>

// The texel column of every pixel: the only place it is held, and the only
// way to it. A frame wraps each negative column it composes (by W - 1, W the
// day map's width) and the frame loop then turns every entry of the view
// extent by -kTurnColumns. Writing a million columns per frame would cost
// more than the frame itself, so neither is written while it need not be:
//
// - turns are counted, and an entry of the extent is its column as written
//   less 4 per turn counted;
// - while the frame rule holds (see ColumnsStayInRange), a pixel the frames
//   compose holds the column c0 (0 .. W - 2) that a frame at turn 0 would
//   read: a frame at turn T reads (c0 - 4 T) mod (W - 1), whether it is
//   composed or skipped because nobody could see it, and between frames the
//   column stands 4 lower per turn since the last frame. With W = 16 and
//   c0 = 2, frames at turns 0, 1, 2 read 2, 13, 9, and between the last two
//   the column reads 9. The compose list then holds the same c0 packed, for
//   the kernels.
//
// Reading derives the column as the frames so far define it and changes
// nothing. Whatever writes the columns or the grids they were composed from
// gets them written out first (write, settleForWriting); the compose list,
// made from what is written, goes with it. Every verb that can change how
// the columns are held takes the grids the frames compose from.
class TexelColumns {
public:
    // Column and row of pixel (column, row).
    TTexCoord at(const PixelGrids& grids, int column, int row) const;

    // The columns as plain elements, every turn and wrap made, for a pass that
    // writes them; the compose list goes.
    ColumnMajorGrid<TTexCoord>& write(const PixelGrids& grids);
    // The same before the grids are written.
    void settleForWriting(const PixelGrids& grids);
    // The same before a pass that writes every element of the grids and the
    // columns over a viewWidth x viewHeight extent: what that extent holds
    // need not be written out first, only what lies beyond it.
    void settleForRewriting(const PixelGrids& grids, int viewWidth, int viewHeight);
    // Said by a pass that has just written the columns of a viewWidth x
    // viewHeight extent, each one a frame can compose within 0 .. W - 2 for a
    // day map wrapWidth wide and every other one negative: a frame of a cut
    // inside it then takes up the frame rule without looking at every column
    // again, and its compose list tells the globe by the columns. Holds until
    // a turn or a write.
    void writtenInTheMap(int viewWidth, int viewHeight, int wrapWidth);

    // The frame loop's turn of a viewWidth x viewHeight extent (cut to the
    // buffers), counted.
    void countTurn(const PixelGrids& grids, int viewWidth, int viewHeight);
    // A frame of the region cut that composes nothing: nobody could see it.
    // The columns come out as if it had wrapped every column it would have
    // composed; nothing is built for it.
    void skipFrame(const PixelGrids& grids, RegionCut cut, int wrapWidth);
    // A frame of the region cut, through the composer (see FrameComposer,
    // whose workers share building and packing the compose list):
    // from the packed texels where the rule holds and the composer can read
    // the pictures directly (readsFor, composeDirect), otherwise pixel by
    // pixel with each column wrapped just before it is read (composePixel).
    // Returns the list the frame composed.
    template <typename Composer>
    const ComposeList& composeFrame(const PixelGrids& grids, RegionCut cut, int wrapWidth, Composer& composer);

    // The turns counted since the columns were last written (by a pass).
    std::uint64_t turnsCounted() const { return turns_.count; }

    // What a frame now adds to a packed column (ShiftedColumn).
    std::uint32_t frameShift(int wrapWidth) const { return ShiftAfter(turns_.count, wrapWidth); }

private:
    struct Turns {
        int columns = 0;
        int rows = 0;
        std::uint64_t count = 0;
    };
    // The frame rule for the pixels the frames of `cut` compose, on a day map
    // wrapWidth wide; the last frame, composed or skipped, came at turn
    // lastFrame. Once a frame reads the packed texels, the list holds c0 too.
    struct FrameRule {
        RegionCut cut;
        int wrapWidth = 0;
        std::uint64_t lastFrame = 0;
        bool packed = false;
    };

    // -4 turns modulo W - 1: 3 turns with W = 5 give 0, with W = 2048 give 2035.
    static std::uint32_t ShiftAfter(std::uint64_t turns, int wrapWidth);
    std::uint32_t offsetAt(int column, int row) const;
    std::int32_t ruleColumn(std::int32_t c0) const;
    static bool Composes(const PixelGrids& grids, RegionCut cut, int column, int row);
    // Calls use(column, row) for every pixel of the cut that shows the globe, column by column.
    template <typename Use>
    static void ForEachComposed(const PixelGrids& grids, RegionCut cut, Use use);

    // Whether the frame now at hand has made its wraps or has them to come.
    enum class FrameWraps { ToCome, Made };
    bool everyColumnReadInTheMap(const PixelGrids& grids, RegionCut cut, int wrapWidth, FrameWraps wraps) const;
    bool takeUpRule(const PixelGrids& grids, RegionCut cut, int wrapWidth, FrameWraps wraps);
    bool inTheMapAsWritten(RegionCut cut, int wrapWidth) const;
    void holdAsRule(const PixelGrids& grids, RegionCut cut, int wrapWidth);
    void dropRule(const PixelGrids& grids);
    void settle(const PixelGrids& grids);
    void wrapComposedColumns(const PixelGrids& grids, RegionCut cut, int wrapWidth);
    // Returns whether it built the list anew.
    bool prepareList(const PixelGrids& grids, RegionCut cut, int wrapWidth, ColumnWorkers& workers);
    std::optional<std::uint32_t> packedShift(const PixelGrids& grids, RegionCut cut, int wrapWidth) const;
    // listJustBuilt: prepareList built the list in this frame, from the columns as they are stored.
    void takePackedFrame(const PixelGrids& grids, RegionCut cut, int wrapWidth, ColumnWorkers& workers,
                         bool listJustBuilt);
    template <typename Composer>
    void composeThroughHolder(const PixelGrids& grids, RegionCut cut, int wrapWidth, Composer& composer);

    ColumnMajorGrid<TTexCoord> texCoords_;
    Turns turns_;
    std::optional<FrameRule> rule_;
    // The extent and day map width of writtenInTheMap, while it holds.
    struct InTheMap {
        int columns = 0;
        int rows = 0;
        int wrapWidth = 0;
    };
    std::optional<InTheMap> inTheMap_;
    ComposeList list_;
};

template <typename Composer>
const ComposeList& TexelColumns::composeFrame(const PixelGrids& grids, RegionCut cut, int wrapWidth,
                                              Composer& composer)
{
    const bool listJustBuilt = prepareList(grids, cut, wrapWidth, composer.workers());
    if (const std::optional<std::uint32_t> shift = packedShift(grids, cut, wrapWidth))
        if (const auto reads = composer.readsFor(list_, *shift)) {
            takePackedFrame(grids, cut, wrapWidth, composer.workers(), listJustBuilt);
            composer.composeDirect(list_, *reads);
            return list_;
        }
    composeThroughHolder(grids, cut, wrapWidth, composer);
    return list_;
}

// As the frame is defined: each column is wrapped and kept just before it is
// read, so that a read that fails leaves the columns after it as they were.
template <typename Composer>
void TexelColumns::composeThroughHolder(const PixelGrids& grids, RegionCut cut, int wrapWidth, Composer& composer)
{
    if (rule_)
        dropRule(grids);
    const auto period = std::uint32_t(ColumnPeriod(wrapWidth));
    for (const ComposeRun& run : list_.runs)
        for (std::uint32_t j = 0; j < run.count; ++j) {
            const int column = run.firstColumn + int(j);
            std::int32_t& stored = texCoords_(column, run.row).u;
            const std::uint32_t offset = offsetAt(column, run.row);
            const std::uint32_t met = std::uint32_t(stored) + offset;
            const std::uint32_t wrapped = met + ColumnWrap(met, period);
            stored = std::int32_t(wrapped - offset);
            composer.composePixel(list_, run.first + j, column, run.row, std::int32_t(wrapped));
        }
    takeUpRule(grids, cut, wrapWidth, FrameWraps::Made);
}
