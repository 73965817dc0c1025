#include "pixel_buffers.h"

#include "globe_error.h"
#include "size_text.h"

#include <algorithm>
#include <new>

std::uint32_t PixelBuffers::ShiftAfter(std::uint64_t turns, int wrapWidth)
{
    const auto period = std::uint64_t(std::max(ColumnPeriod(wrapWidth), 1));
    return std::uint32_t((period - kTurnColumns * (turns % period) % period) % period);
}

// The 32-bit pattern every counted turn has taken off an entry of the extent.
std::uint32_t PixelBuffers::offsetAt(int column, int row) const
{
    const bool turned = column < turns_.columns && row < turns_.rows;
    return turned ? 0u - kTurnColumns * std::uint32_t(turns_.count) : 0u;
}

// The column the last frame read, less 4 for each turn since: with W = 16,
// c0 = 2 and the last frame at turn 1 it read 13; a turn later it stands at 9.
std::int32_t PixelBuffers::ruleColumn(std::int32_t c0) const
{
    const auto period = std::uint32_t(ColumnPeriod(rule_->wrapWidth));
    const std::uint32_t read = ShiftedColumn(std::uint32_t(c0), ShiftAfter(rule_->lastFrame, rule_->wrapWidth), period);
    return std::int32_t(read) - std::int32_t(kTurnColumns * (turns_.count - rule_->lastFrame));
}

bool PixelBuffers::composes(ViewRect area, int column, int row) const
{
    return area.contains(column, row) && !ShowsNoGlobe(grids_.SurfacePoints(column, row));
}

template <typename Use>
void PixelBuffers::forEachComposed(ViewRect area, Use use) const
{
    for (int column = area.left; column <= area.right; ++column) {
        const TPoint3D* points = grids_.SurfacePoints.column(column);
        for (int row = area.top; row <= area.bottom; ++row)
            if (!ShowsNoGlobe(points[row]))
                use(column, row);
    }
}

TTexCoord PixelBuffers::TexCoords(int column, int row) const
{
    TTexCoord texel = texCoords_(column, row);
    if (rule_ && composes(rule_->area, column, row))
        texel.u = ruleColumn(texel.u);
    else
        texel.u = std::int32_t(std::uint32_t(texel.u) + offsetAt(column, row));
    return texel;
}

void PixelBuffers::fitView(int viewWidth, int viewHeight)
{
    if (viewWidth <= 0 || viewHeight <= 0 || (viewWidth == columns() && viewHeight == rows()))
        return;
    rule_.reset();
    turns_ = {};
    inTheMap_.reset();
    signsTellGlobe_.reset();
    forgetGlobeRows();
    list_.release();
    try {
        grids_.resize(viewWidth, viewHeight);
        texCoords_.resize(viewWidth, viewHeight);
    } catch (const std::bad_alloc&) {
        // Grids of two sizes would be read out of bounds: none at all.
        grids_.resize(0, 0);
        texCoords_.resize(0, 0);
        throw GlobeError("There is not enough memory for a view of " + SizeText(viewWidth, viewHeight) + " pixels");
    }
}

ViewRect PixelBuffers::composedArea(FrameShape shape) const
{
    return WholeView(std::min(shape.viewWidth, columns()), std::min(shape.viewHeight, rows()));
}

PixelGrids& PixelBuffers::writeGrids()
{
    settleForWriting();
    forgetGlobeRows();
    return grids_;
}

ColumnMajorGrid<TTexCoord>& PixelBuffers::writeTexCoords()
{
    settleForWriting();
    forgetGlobeRows();
    return texCoords_;
}

void PixelBuffers::forgetGlobeRows()
{
    globeRows_.clear();
    globeRowsHeight_ = 0;
    globeRowsExact_ = nextFrameByColumns_ = false;
}

void PixelBuffers::settleForWriting()
{
    settle();
    list_.clear();
    globeRowsExact_ = nextFrameByColumns_ = false;
    inTheMap_.reset();
    signsTellGlobe_.reset();
}

// Only the turns counted and the rule's columns differ from what is stored;
// where the pass writes over all of them, they are dropped unwritten.
RewrittenGrids PixelBuffers::rewriteGrids(int viewWidth, int viewHeight)
{
    fitView(viewWidth, viewHeight);
    const bool turnsRewritten = turns_.count == 0 || (turns_.columns <= viewWidth && turns_.rows <= viewHeight);
    const bool ruleRewritten = !rule_ || (rule_->area.right < viewWidth && rule_->area.bottom < viewHeight);
    if (turnsRewritten && ruleRewritten) {
        rule_.reset();
        turns_.count = 0;
    }
    settleForWriting();
    if (globeRows_.size() != std::size_t(viewWidth) || globeRowsHeight_ != viewHeight) {
        globeRows_.assign(std::size_t(viewWidth), RowSpan{0, viewHeight});
        globeRowsHeight_ = viewHeight;
    }
    return {grids_, texCoords_, globeRows_};
}

void PixelBuffers::writtenInTheMap(FrameShape shape)
{
    if (turns_.count == 0 && !rule_)
        inTheMap_ = signsTellGlobe_ = shape;
}

// No turn since the pass, so every column it wrote is the one a frame reads,
// within 0 .. W - 2: holdAsRule would write each back as it is.
bool PixelBuffers::inTheMapAsWritten(ViewRect area, int wrapWidth) const
{
    return inTheMap_ && turns_.count == 0 && inTheMap_->wrapWidth == wrapWidth && area.right < inTheMap_->viewWidth &&
           area.bottom < inTheMap_->viewHeight && ColumnsStayInRange(wrapWidth, 1);
}

// Turns are counted, not written, and the rule keeps each column within
// 0 .. W - 2: what the pass stored negative still is, and nothing else.
bool PixelBuffers::signsTellGlobe(ViewRect area) const
{
    return signsTellGlobe_ && area.right < signsTellGlobe_->viewWidth && area.bottom < signsTellGlobe_->viewHeight;
}

// Every column as it stands, into texCoords_, with no turn counted.
void PixelBuffers::settle()
{
    if (rule_)
        dropRule();
    if (turns_.count == 0)
        return;
    signsTellGlobe_.reset();
    forgetGlobeRows(); // the turns below move the miss mark's columns too
    const std::uint32_t offset = offsetAt(0, 0);
    for (int column = 0; column < turns_.columns; ++column) {
        TTexCoord* texels = texCoords_.column(column);
        for (int row = 0; row < turns_.rows; ++row)
            texels[row].u = std::int32_t(std::uint32_t(texels[row].u) + offset);
    }
    turns_.count = 0;
}

// The rule's columns as they stand, each less the offset the turns will add.
void PixelBuffers::dropRule()
{
    forEachComposed(rule_->area, [&](int column, int row) {
        std::int32_t& u = texCoords_(column, row).u;
        u = std::int32_t(std::uint32_t(ruleColumn(u)) - offsetAt(column, row));
    });
    rule_.reset();
    signsTellGlobe_.reset();
}

void PixelBuffers::countTurn(FrameShape shape)
{
    const int columns = std::clamp(shape.viewWidth, 0, this->columns());
    const int rows = std::clamp(shape.viewHeight, 0, this->rows());
    if (columns == 0 || rows == 0)
        return;
    inTheMap_.reset();
    // The count holds the turns of one extent only.
    if (turns_.count != 0 && (turns_.columns != columns || turns_.rows != rows))
        settle();
    // The rule holds while every one of its columns takes every turn, and the
    // next frame's one wrap can still undo the turns since the last.
    if (rule_) {
        const bool turnsAll = rule_->area.right < columns && rule_->area.bottom < rows;
        if (!turnsAll || !ColumnsStayInRange(rule_->wrapWidth, turns_.count + 1 - rule_->lastFrame))
            dropRule();
    }
    turns_ = {columns, rows, turns_.count + 1};
}

void PixelBuffers::skipFrame(FrameShape shape)
{
    const ViewRect area = composedArea(shape);
    const int wrapWidth = shape.wrapWidth;
    if (area.empty())
        return;
    if (rule_ && (rule_->area != area || rule_->wrapWidth != wrapWidth))
        dropRule();
    if (rule_)
        rule_->lastFrame = turns_.count;
    else if (!takeUpRule(area, wrapWidth, FrameWraps::ToCome))
        wrapComposedColumns(area, wrapWidth);
}

// A frame's wraps without its reads, as the frame is defined.
void PixelBuffers::wrapComposedColumns(ViewRect area, int wrapWidth)
{
    signsTellGlobe_.reset();
    const auto period = std::uint32_t(ColumnPeriod(wrapWidth));
    forEachComposed(area, [&](int column, int row) {
        std::int32_t& u = texCoords_(column, row).u;
        u = std::int32_t(std::uint32_t(u) + ColumnWrap(std::uint32_t(u) + offsetAt(column, row), period));
    });
}

// Whether every column the frame at hand composes lies, once wrapped, within
// 0 .. W - 2, on a map where the frame loop's pace keeps them there. With its
// wraps to come, -(W - 1) still does; once they are made, -1 no longer does:
// the frame met it below -(W - 1).
bool PixelBuffers::everyColumnReadInTheMap(ViewRect area, int wrapWidth, FrameWraps wraps) const
{
    if (!ColumnsStayInRange(wrapWidth, 1))
        return false;
    const std::int32_t period = ColumnPeriod(wrapWidth);
    bool inside = true;
    forEachComposed(area, [&](int column, int row) {
        const auto u = std::int32_t(std::uint32_t(texCoords_(column, row).u) + offsetAt(column, row));
        inside &= WrapsIntoTheMap(u, period) && (wraps == FrameWraps::ToCome || u >= 0);
    });
    return inside;
}

// The frame now made, where it brings every column into the map: each column
// it reads, w, is kept as c0 = (w + 4 T) mod (W - 1), which a frame at turn T
// reads as w again. With W = 16 and T = 3, w = 5 is kept as 2.
bool PixelBuffers::takeUpRule(ViewRect area, int wrapWidth, FrameWraps wraps)
{
    if (!inTheMapAsWritten(area, wrapWidth) && !everyColumnReadInTheMap(area, wrapWidth, wraps))
        return false;
    holdAsRule(area, wrapWidth);
    return true;
}

void PixelBuffers::holdAsRule(ViewRect area, int wrapWidth)
{
    if (inTheMapAsWritten(area, wrapWidth)) {
        rule_ = FrameRule{area, wrapWidth, turns_.count, false};
        return;
    }
    const std::int32_t period = ColumnPeriod(wrapWidth);
    const std::uint32_t undoTurns = (std::uint32_t(period) - ShiftAfter(turns_.count, wrapWidth)) % std::uint32_t(period);
    forEachComposed(area, [&](int column, int row) {
        std::int32_t& u = texCoords_(column, row).u;
        const auto read = std::uint32_t(WrappedColumn(std::int32_t(std::uint32_t(u) + offsetAt(column, row)), period));
        u = std::int32_t(ShiftedColumn(read, undoTurns, std::uint32_t(period)));
    });
    rule_ = FrameRule{area, wrapWidth, turns_.count, false};
}

// A rule for another area or width no longer holds; the list is numbered for the area.
void PixelBuffers::prepareList(ViewRect area, int wrapWidth, ColumnWorkers& workers)
{
    if (rule_ && (rule_->area != area || rule_->wrapWidth != wrapWidth))
        dropRule();
    if (list_.built() && list_.area() == area)
        return;
    const bool rowsKnown = globeRowsExact_ && globeRows_.size() == std::size_t(columns()) && globeRowsHeight_ == rows();
    list_.number(workers, grids_, texCoords_, area, signsTellGlobe(area) ? GlobeTold::ByTexels : GlobeTold::ByPoints,
                 rowsKnown ? &globeRows_ : nullptr);
}

// Under the rule every column a frame composes holds its c0 (holdAsRule),
// so the columns need only be shifted; a rule not yet held is taken up only
// where that writes nothing.
std::optional<std::uint32_t> PixelBuffers::columnsShift(ViewRect area, int wrapWidth)
{
    const bool straightFromThePass = globeRowsExact_ && !list_.gathered() && list_.numberedBySpans() &&
                                     area == WholeView(columns(), rows()) && PeriodPacks(ColumnPeriod(wrapWidth));
    if (!straightFromThePass)
        return std::nullopt;
    if (!rule_) {
        if (!inTheMapAsWritten(area, wrapWidth))
            return std::nullopt;
        holdAsRule(area, wrapWidth);
    }
    return ShiftAfter(turns_.count, wrapWidth);
}

// The shift a frame from the packed texels would read with, where the rule
// holds or this frame takes it up, and every column and row packs.
std::optional<std::uint32_t> PixelBuffers::packedShift(ViewRect area, int wrapWidth) const
{
    if (!list_.rowsPack() || !PeriodPacks(ColumnPeriod(wrapWidth)))
        return std::nullopt;
    if (!rule_ && !inTheMapAsWritten(area, wrapWidth) && !everyColumnReadInTheMap(area, wrapWidth, FrameWraps::ToCome))
        return std::nullopt;
    return ShiftAfter(turns_.count, wrapWidth);
}

// packedShift found every column in the map already. A list gathered in
// this frame packed the columns as they were stored; while nothing has written them
// since (no rule to take up, or one taken up as the pass wrote them) they are
// the columns packing would gather again.
void PixelBuffers::takePackedFrame(ViewRect area, int wrapWidth, ColumnWorkers& workers, bool gatheredNow)
{
    bool gatheredAsStored = gatheredNow;
    if (!rule_) {
        gatheredAsStored &= inTheMapAsWritten(area, wrapWidth);
        holdAsRule(area, wrapWidth);
    }
    if (!rule_->packed) {
        list_.pack(workers, texCoords_, std::uint32_t(ColumnPeriod(wrapWidth)), gatheredAsStored);
        rule_->packed = true;
    }
    rule_->lastFrame = turns_.count;
}
