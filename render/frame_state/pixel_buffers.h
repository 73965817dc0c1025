#pragma once

#include "compose_list.h"
#include "frame_shape.h"
#include "globe_columns.h"
#include "pixel_grids.h"
#include "texel_column.h"
#include "view_area.h"
#include "view_rect.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The per-pixel data computed once per Start and read by every frame: the
// grids the passes write (PixelGrids), the texel column and row of every
// pixel, and the compose list made from them. The program has one; tests make
// their own. Reading changes nothing. Every write goes through a writing
// accessor, which has the texel columns written out first, so that the frames
// meet what was written; the compose list, made from what is written, goes
// with it.
//
// The texel columns are held here only. A frame wraps each negative column it
// composes (by W - 1, W the day map's width) and the frame loop then turns
// every entry of the view extent by -kTurnColumns. Writing a million columns
// per frame would cost more than the frame itself, so neither is written
// while it need not be:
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
// What a pass that writes the whole extent writes into. Outside
// globeRows[column] a column's surface points, lights and texel columns
// already hold the miss mark (the globe rows the same pass found last time, or every row of the
// extent when anything else has written since, or the extent is new): only
// the rows inside need the mark where the pass finds no globe, and the pass
// then sets globeRows[column] to the rows it found the globe in. A drag's
// tilt moves the globe's rim by a few rows, so most of the rows around the
// globe are not written again.
struct RewrittenGrids {
    PixelGrids& grids;
    ColumnMajorGrid<TTexCoord>& texCoords;
    std::vector<RowSpan>& globeRows;
};

class PixelBuffers {
public:
    const TPoint3D& SurfacePoints(int column, int row) const { return grids_.SurfacePoints(column, row); }
    const float& LandLight(int column, int row) const { return grids_.LandLight(column, row); }
    const float& SeaLight(int column, int row) const { return grids_.SeaLight(column, row); }
    // The texel as the frames so far leave it: column and row of pixel (column, row).
    TTexCoord TexCoords(int column, int row) const;
    // The plain grids, for a pass over many elements.
    const PixelGrids& grids() const { return grids_; }
    // The extent of every buffer: the view image's size the passes last took.
    int columns() const { return texCoords_.columns(); }
    int rows() const { return texCoords_.rows(); }

    // The passes take the view image's size: a new size makes every buffer
    // anew, all zero, at that size (memory follows the view), and forgets
    // whatever the frames knew of the old; the size they hold already, or an
    // empty one, changes nothing. Nothing is allocated while the size stays.
    // Memory that cannot be had leaves no buffer at all (0 x 0, so nothing
    // reads past one) and raises GlobeError naming the size.
    void fitView(int viewWidth, int viewHeight);
    // Every page of the buffers mapped now, for buffers made ahead of the
    // Start that uses them.
    void bringIn() noexcept
    {
        grids_.bringIn();
        texCoords_.bringIn();
    }

    TPoint3D& SurfacePoints(int column, int row) { return writeGrids().SurfacePoints(column, row); }
    float& LandLight(int column, int row) { return writeGrids().LandLight(column, row); }
    float& SeaLight(int column, int row) { return writeGrids().SeaLight(column, row); }
    PixelGrids& writeGrids();
    // The columns as plain elements, every turn and wrap made, for the
    // texture-coordinate pass and whatever else writes texels.
    ColumnMajorGrid<TTexCoord>& writeTexCoords();
    // The grids and the columns for a pass that writes every element of them
    // over a viewWidth x viewHeight extent: what that extent holds need not be
    // written out first, only what lies beyond it. See RewrittenGrids for the
    // rows such a pass may leave as they are.
    RewrittenGrids rewriteGrids(int viewWidth, int viewHeight);
    // Said by a pass that has just written the columns of the shape's view
    // extent, each one a frame can compose within 0 .. W - 2 for a day map
    // shape.wrapWidth wide and every other one negative: a frame of an area
    // inside it then takes up the frame rule without looking at every column
    // again, and its compose list tells the globe by the columns. Holds until
    // a turn or a write.
    void writtenInTheMap(FrameShape shape);
    // Said by a pass that has just written the whole extent, each column's
    // globe rows (RewrittenGrids) set to exactly the rows that show the globe
    // there, none between them that does not, with what it found of their
    // texels. The compose list is then numbered from them, and the frame
    // right after the pass composed straight from the columns. Holds until
    // anything is written.
    void writtenWithoutGaps(GlobeTexelsSeen texels)
    {
        globeRowsExact_ = nextFrameByColumns_ = true;
        texelsSeen_ = texels;
    }

    // What frames do with the columns. The frame loop's turn of the view
    // extent (cut to the buffers' extent), counted.
    void countTurn(FrameShape shape);
    // The area a frame composes: every pixel of the shape's view image that
    // the buffers reach (all of it, but for a view image that a Start which
    // failed half way left of another size).
    ViewRect composedArea(FrameShape shape) const;
    // The smallest rectangle that holds the pixels the last frame composed
    // drew the globe into; empty before any frame of the buffers as they are.
    ViewRect globeBounds() const { return list_.built() ? list_.bounds() : ViewRect{}; }
    // The smallest rectangle that holds every pixel the frames composed since
    // it was last taken: outside it, a view image the frames drew on is as it
    // was before them.
    ViewRect takeComposedBounds() { return std::exchange(composedBounds_, ViewRect{}); }
    // A frame of the view that composes nothing: nobody could see it. The
    // columns come out as if it had wrapped every column it would have
    // composed; nothing is built for it.
    void skipFrame(FrameShape shape);
    // A frame of the view, through the composer (see FrameComposer), the
    // workers sharing building and packing the compose list: from
    // the packed texels where the rule holds and the composer can read the
    // pictures directly (readsFor, composeDirect), otherwise pixel by pixel
    // with each column wrapped just before it is read (composePixel). Right
    // after a pass, a composer that can (composeByColumns) composes the frame
    // straight from the columns the pass wrote, and the list is gathered only
    // by a frame after it: a drag's tilt, a pass at every beat, never needs
    // it. Returns the list the frame composed (numbered at least), or nothing
    // when the composed area is empty.
    template <typename Composer>
    const ComposeList* composeFrame(FrameShape shape, Composer& composer, ColumnWorkers& workers);

    // The turns counted since the columns were last written (by a pass).
    std::uint64_t turnsCounted() const { return turns_.count; }

private:
    struct Turns {
        int columns = 0;
        int rows = 0;
        std::uint64_t count = 0;
    };
    // The frame rule for the pixels the frames of `area` compose, on a day map
    // wrapWidth wide; the last frame, composed or skipped, came at turn
    // lastFrame. Once a frame reads the packed texels, the list holds c0 too.
    struct FrameRule {
        ViewRect area;
        int wrapWidth = 0;
        std::uint64_t lastFrame = 0;
        bool packed = false;
    };

    // -4 turns modulo W - 1: 3 turns with W = 5 give 0, with W = 2048 give 2035.
    static std::uint32_t ShiftAfter(std::uint64_t turns, int wrapWidth);
    std::uint32_t offsetAt(int column, int row) const;
    std::int32_t ruleColumn(std::int32_t c0) const;
    bool composes(ViewRect area, int column, int row) const;
    // Calls use(column, row) for every pixel of the area that shows the globe, column by column.
    template <typename Use>
    void forEachComposed(ViewRect area, Use use) const;

    // Whether the frame now at hand has made its wraps or has them to come.
    enum class FrameWraps { ToCome, Made };
    bool everyColumnReadInTheMap(ViewRect area, int wrapWidth, FrameWraps wraps) const;
    bool takeUpRule(ViewRect area, int wrapWidth, FrameWraps wraps);
    bool inTheMapAsWritten(ViewRect area, int wrapWidth) const;
    bool signsTellGlobe(ViewRect area) const;
    void holdAsRule(ViewRect area, int wrapWidth);
    void dropRule();
    void settle();
    void settleForWriting();
    void forgetGlobeRows();
    void wrapComposedColumns(ViewRect area, int wrapWidth);
    void prepareList(ViewRect area, int wrapWidth, ColumnWorkers& workers);
    std::optional<std::uint32_t> packedShift(ViewRect area, int wrapWidth) const;
    // gatheredNow: the list was gathered in this frame, from the columns as they are stored.
    void takePackedFrame(ViewRect area, int wrapWidth, ColumnWorkers& workers, bool gatheredNow);
    // The columns as the pass left them, for a frame of the area at hand with
    // the rule held (taken up here where the pass wrote every column in the
    // map); nothing where the frame must go through the list.
    std::optional<std::uint32_t> columnsShift(ViewRect area, int wrapWidth);
    template <typename Composer>
    bool composeByColumns(ViewRect area, int wrapWidth, Composer& composer, ColumnWorkers& workers);
    template <typename Composer>
    void composeThroughHolder(ViewRect area, int wrapWidth, Composer& composer);

    PixelGrids grids_;
    ColumnMajorGrid<TTexCoord> texCoords_;
    Turns turns_;
    std::optional<FrameRule> rule_;
    // The shape writtenInTheMap was told, while it holds.
    std::optional<FrameShape> inTheMap_;
    // The extent of writtenInTheMap while every stored column in it is
    // negative exactly where no globe shows, through turns and the rule,
    // until a column is written.
    std::optional<FrameShape> signsTellGlobe_;
    ComposeList list_;
    // For rewriteGrids: per column of an extent globeRowsHeight_ rows tall,
    // the rows outside which the miss mark stands; empty when nothing is known.
    std::vector<RowSpan> globeRows_;
    int globeRowsHeight_ = 0;
    // globeRows_ holds exactly every column's globe rows (writtenWithoutGaps).
    bool globeRowsExact_ = false;
    // And no frame has been composed since: the next may go by columns.
    bool nextFrameByColumns_ = false;
    // What writtenWithoutGaps was told of the texels.
    GlobeTexelsSeen texelsSeen_;
    // What takeComposedBounds tells.
    ViewRect composedBounds_;
};

// Whether a composer can compose a frame straight from the columns.
template <typename Composer>
concept ComposesByColumns = requires(Composer& composer, const GlobeColumns& columns, ColumnWorkers& workers) {
    { composer.composeByColumns(columns, std::uint32_t{}, workers) } -> std::same_as<bool>;
};

template <typename Composer>
const ComposeList* PixelBuffers::composeFrame(FrameShape shape, Composer& composer, ColumnWorkers& workers)
{
    const ViewRect area = composedArea(shape);
    if (area.empty())
        return nullptr;
    prepareList(area, shape.wrapWidth, workers);
    composedBounds_ = Bounding(composedBounds_, list_.bounds());
    const bool byColumns = std::exchange(nextFrameByColumns_, false);
    if constexpr (ComposesByColumns<Composer>)
        if (byColumns && composeByColumns(area, shape.wrapWidth, composer, workers))
            return &list_;
    const bool gatheredNow = list_.gather(workers, grids_, texCoords_);
    if (const std::optional<std::uint32_t> shift = packedShift(area, shape.wrapWidth))
        if (const auto reads = composer.readsFor(list_, *shift)) {
            takePackedFrame(area, shape.wrapWidth, workers, gatheredNow);
            composer.composeDirect(list_, *reads);
            return &list_;
        }
    composeThroughHolder(area, shape.wrapWidth, composer);
    return &list_;
}

// The composer says whether it could read every pixel straight from the
// pictures; where not, it has drawn nothing and taken no draw.
template <typename Composer>
bool PixelBuffers::composeByColumns(ViewRect area, int wrapWidth, Composer& composer, ColumnWorkers& workers)
{
    const std::optional<std::uint32_t> shift = columnsShift(area, wrapWidth);
    if (!shift || !composer.composeByColumns(GlobeColumns(list_, grids_, texCoords_, globeRows_, texelsSeen_), *shift, workers))
        return false;
    rule_->lastFrame = turns_.count;
    return true;
}

// As the frame is defined: each column is wrapped and kept just before it is
// read, so that a read that fails leaves the columns after it as they were.
template <typename Composer>
void PixelBuffers::composeThroughHolder(ViewRect area, int wrapWidth, Composer& composer)
{
    if (rule_)
        dropRule();
    signsTellGlobe_.reset();
    const auto period = std::uint32_t(ColumnPeriod(wrapWidth));
    for (const ComposeRun& run : list_.runs())
        for (std::uint32_t j = 0; j < run.count; ++j) {
            const int column = run.firstColumn + int(j);
            std::int32_t& stored = texCoords_(column, run.row).u;
            const std::uint32_t offset = offsetAt(column, run.row);
            const std::uint32_t met = std::uint32_t(stored) + offset;
            const std::uint32_t wrapped = met + ColumnWrap(met, period);
            stored = std::int32_t(wrapped - offset);
            composer.composePixel(list_, run.first + j, column, run.row, std::int32_t(wrapped));
        }
    takeUpRule(area, wrapWidth, FrameWraps::Made);
}
