#include "compose_list.h"

#include "column_chunks.h"
#include "texel_column.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kNoGlobe = -1;

// The buffers lie column by column and the list row by row: going from one
// to the other over the whole area, every read or every write would touch a
// new cache line. So the area is gone through in strips of columns (the
// workers' chunks), and each strip in tiles of kTileRows rows: each column
// of a tile is read front to back, and the tile's stretch of each row of the
// list and of the marks, written or read once per column, stays in the
// nearest cache until the tile is done (64 rows of a 16-column strip touch
// some 400 lines, 25 KB; the whole height of the strip would not fit). Strips
// share no pixel, so the workers may take them in any order.
constexpr int kTileRows = 64;

// The area's pixels row by row, each to hold its place in the list or
// kNoGlobe: told by the surface points, or, where the columns say as much,
// by the texels (a third of the bytes to read).
void MarkGlobe(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
               ViewRect area, GlobeTold told, std::vector<std::int32_t>& marks)
{
    const int width = area.right - area.left + 1;
    const int height = area.bottom - area.top + 1;
    marks.resize(std::size_t(width) * std::size_t(height));
    std::int32_t* const marked = marks.data();
    const auto mark = [&](int i, int top, int bottom, auto showsNoGlobe) {
        for (int r = top; r < bottom; ++r)
            marked[std::size_t(r) * std::size_t(width) + std::size_t(i)] = showsNoGlobe(r) ? kNoGlobe : 0;
    };
    ForEachColumnChunk(workers, width, [&](int, int first, int end) {
        for (int top = 0; top < height; top += kTileRows) {
            const int bottom = std::min(top + kTileRows, height);
            for (int i = first; i < end; ++i) {
                const TPoint3D* points = grids.SurfacePoints.column(area.left + i) + area.top;
                const TTexCoord* texels = texCoords.column(area.left + i) + area.top;
                if (told == GlobeTold::ByTexels)
                    mark(i, top, bottom, [&](int r) { return texels[r].u < 0; });
                else
                    mark(i, top, bottom, [&](int r) { return ShowsNoGlobe(points[r]); });
            }
        }
    });
}


// What one worker's strips found of the factors and rows they took; each on
// a cache line of its own, so that the workers do not pass lines to and fro.
struct alignas(64) StripsSeen {
    bool factorsOrdinary = true;
    std::int32_t lowestRow = std::numeric_limits<std::int32_t>::max();
    std::int32_t highestRow = std::numeric_limits<std::int32_t>::min();
};

// What one worker's columns showed: a column whose globe rows have a gap.
struct alignas(64) ColumnsSeen {
    bool gap = false;
};

// The rows 0 .. height - 1 of a column from its first globe pixel to its
// last (none when it shows no globe); gap is set where a pixel between them
// shows no globe.
template <typename Span, typename ShowsNoGlobeAt>
Span GlobeSpanOf(int height, bool& gap, ShowsNoGlobeAt showsNoGlobe)
{
    int first = 0;
    while (first < height && showsNoGlobe(first))
        ++first;
    int end = height;
    while (end > first && showsNoGlobe(end - 1))
        --end;
    bool inside = false;
    for (int r = first; r < end; ++r)
        inside |= showsNoGlobe(r);
    gap |= inside;
    return {first, end};
}

// Numbers the marked pixels in compose order and cuts each row into runs.
std::uint32_t NumberPixels(std::vector<std::int32_t>& marks, ViewRect area, std::vector<ComposeRun>& runs)
{
    const int width = area.right - area.left + 1;
    std::uint32_t count = 0;
    std::int32_t* mark = marks.data();
    for (int row = area.top; row <= area.bottom; ++row)
        for (int i = 0; i < width; ++i, ++mark) {
            if (*mark == kNoGlobe)
                continue;
            const bool continuesRun = i > 0 && mark[-1] != kNoGlobe;
            if (!continuesRun)
                runs.push_back({row, area.left + i, count, 0});
            ++runs.back().count;
            *mark = std::int32_t(count++);
        }
    return count;
}

// The rectangle of the rows the runs cover, from the leftmost run's first
// column to the rightmost run's last.
ViewRect BoundsOf(const std::vector<ComposeRun>& runs)
{
    if (runs.empty())
        return {};
    ViewRect bounds{runs.front().row, runs.back().row, runs.front().firstColumn, runs.front().firstColumn};
    for (const ComposeRun& run : runs) {
        bounds.left = std::min(bounds.left, run.firstColumn);
        bounds.right = std::max(bounds.right, run.firstColumn + int(run.count) - 1);
    }
    return bounds;
}

} // namespace

template <typename Gather>
void ComposeList::forEachInStrips(ColumnWorkers& workers, Gather gather) const
{
    const int width = area_.right - area_.left + 1;
    const int height = area_.bottom - area_.top + 1;
    const std::int32_t* const marks = marks_.data();
    const std::int32_t* const rowBase = rowBase_.data();
    ForEachColumnChunk(workers, width, [&](int worker, int first, int end) {
        for (int top = 0; top < height; top += kTileRows) {
            const int bottom = std::min(top + kTileRows, height);
            for (int i = first; i < end; ++i) {
                if (numberedBySpans_) {
                    const ColumnSpan span = spans_[std::size_t(i)];
                    gather(worker, area_.left + i, area_.top, std::max(top, span.first), std::min(bottom, span.end),
                           [=](int r) { return rowBase[r] + i; });
                } else {
                    const std::int32_t* const columnMarks = marks + i;
                    gather(worker, area_.left + i, area_.top, top, bottom,
                           [=](int r) { return columnMarks[std::size_t(r) * std::size_t(width)]; });
                }
            }
        }
    });
}

void ComposeList::numberByMarks(ColumnWorkers& workers, const PixelGrids& grids,
                                const ColumnMajorGrid<TTexCoord>& texCoords, GlobeTold told)
{
    numberedBySpans_ = false;
    MarkGlobe(workers, grids, texCoords, area_, told, marks_);
    NumberPixels(marks_, area_, runs_);
}

// Each column's globe rows are found where it lies, by the workers.
bool ComposeList::findColumnSpans(ColumnWorkers& workers, const PixelGrids& grids,
                                  const ColumnMajorGrid<TTexCoord>& texCoords, GlobeTold told)
{
    const int width = area_.right - area_.left + 1;
    const int height = area_.bottom - area_.top + 1;
    std::vector<ColumnsSeen> seen(std::size_t(ColumnWorkerCount(workers, width)));
    ForEachColumnChunk(workers, width, [&](int worker, int first, int end) {
        bool& gap = seen[std::size_t(worker)].gap;
        for (int i = first; i < end; ++i) {
            const TPoint3D* points = grids.SurfacePoints.column(area_.left + i) + area_.top;
            const TTexCoord* texels = texCoords.column(area_.left + i) + area_.top;
            const ColumnSpan span = told == GlobeTold::ByTexels
                                        ? GlobeSpanOf<ColumnSpan>(height, gap, [&](int r) { return texels[r].u < 0; })
                                        : GlobeSpanOf<ColumnSpan>(height, gap, [&](int r) { return ShowsNoGlobe(points[r]); });
            spans_[std::size_t(i)] = span;
        }
    });
    return std::none_of(seen.begin(), seen.end(), [](const ColumnsSeen& columns) { return columns.gap; });
}

// The rows of each column of the area that show the globe, as a pass found them.
void ComposeList::takeColumnSpans(const std::vector<RowSpan>& exactGlobeRows)
{
    const int height = area_.bottom - area_.top + 1;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const RowSpan rows = exactGlobeRows[std::size_t(area_.left) + i];
        const int first = std::clamp(rows.top - area_.top, 0, height);
        const int end = std::clamp(rows.bottom - area_.top, first, height);
        spans_[i] = {first, end};
    }
}

// The rows are numbered from the columns' spans in one go over them (a few
// thousand elements for a view 1024 columns wide): a row's globe columns run
// from the first span that holds it to the last, with no gap where as many
// spans hold it as there are columns in between.
bool ComposeList::numberByColumnSpans(ColumnWorkers& workers, const PixelGrids& grids,
                                      const ColumnMajorGrid<TTexCoord>& texCoords, GlobeTold told,
                                      const std::vector<RowSpan>* exactGlobeRows)
{
    const int width = area_.right - area_.left + 1;
    const int height = area_.bottom - area_.top + 1;
    numberedBySpans_ = false;
    spans_.resize(std::size_t(width));
    if (exactGlobeRows)
        takeColumnSpans(*exactGlobeRows);
    else if (!findColumnSpans(workers, grids, texCoords, told))
        return false;

    std::vector<std::int32_t> firstColumn(std::size_t(height), std::numeric_limits<std::int32_t>::max());
    std::vector<std::int32_t> lastColumn(std::size_t(height), -1);
    std::vector<std::int32_t> spansBegun(std::size_t(height) + 1, 0);
    for (int i = 0; i < width; ++i) {
        const ColumnSpan span = spans_[std::size_t(i)];
        if (span.end <= span.first)
            continue;
        ++spansBegun[std::size_t(span.first)];
        --spansBegun[std::size_t(span.end)];
        for (int r = span.first; r < span.end; ++r) {
            firstColumn[std::size_t(r)] = std::min(firstColumn[std::size_t(r)], i);
            lastColumn[std::size_t(r)] = std::max(lastColumn[std::size_t(r)], i);
        }
    }
    rowBase_.resize(std::size_t(height));
    rowColumns_.assign(std::size_t(height), ColumnSpan{});
    std::uint32_t count = 0;
    std::int32_t holding = 0;
    for (int r = 0; r < height; ++r) {
        holding += spansBegun[std::size_t(r)];
        if (holding == 0)
            continue;
        rowColumns_[std::size_t(r)] = {firstColumn[std::size_t(r)], lastColumn[std::size_t(r)] + 1};
        if (lastColumn[std::size_t(r)] - firstColumn[std::size_t(r)] + 1 != holding) {
            runs_.clear();
            return false;
        }
        runs_.push_back({area_.top + r, area_.left + firstColumn[std::size_t(r)], count, std::uint32_t(holding)});
        rowBase_[std::size_t(r)] = std::int32_t(count) - firstColumn[std::size_t(r)];
        count += std::uint32_t(holding);
    }
    numberedBySpans_ = true;
    return true;
}

void ComposeList::release()
{
    clear();
    *this = ComposeList();
}

// The gathered vectors keep their length, so that a list gathered again at
// much the same size writes its pixels without clearing them first.
void ComposeList::clear()
{
    runs_.clear();
    boxes_.clear();
    built_ = gathered_ = false;
    count_ = 0;
    bounds_ = {};
}

void ComposeList::number(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                         ViewRect viewArea, GlobeTold told, const std::vector<RowSpan>* exactGlobeRows)
{
    clear();
    built_ = true;
    area_ = viewArea;
    numberedBySpans_ = false;
    if (area_.empty())
        return;
    if (!numberByColumnSpans(workers, grids, texCoords, told, exactGlobeRows))
        numberByMarks(workers, grids, texCoords, told);
    bounds_ = BoundsOf(runs_);
    count_ = std::uint32_t(runs_.empty() ? 0 : runs_.back().first + runs_.back().count);
}

bool ComposeList::gather(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords)
{
    if (gathered_)
        return false;
    gathered_ = true;
    lowestRow_ = highestRow_ = 0;
    factorsOrdinary_ = true;
    const std::uint32_t count = count_;
    rows_.resize(count);
    land_.resize(count);
    sea_.resize(count);
    texels_.resize(count);
    if (count == 0)
        return true;
    std::vector<StripsSeen> seen(std::size_t(ColumnWorkerCount(workers, area_.right - area_.left + 1)));
    std::int32_t* const rowsOut = rows_.data();
    float* const landOut = land_.data();
    float* const seaOut = sea_.data();
    std::uint32_t* const texelsOut = texels_.data();
    forEachInStrips(workers, [&](int worker, int column, int areaTop, int top, int bottom, auto placeOf) {
        const TTexCoord* texelsIn = texCoords.column(column) + areaTop;
        const float* landIn = grids.LandLight.column(column) + areaTop;
        const float* seaIn = grids.SeaLight.column(column) + areaTop;
        // Everything the loop keeps is a local, which no output can alias.
        std::int32_t* const rowsTo = rowsOut;
        std::uint32_t* const texelsTo = texelsOut;
        float* const landTo = landOut;
        float* const seaTo = seaOut;
        StripsSeen& mine = seen[std::size_t(worker)];
        bool ordinary = true;
        std::int32_t lowest = mine.lowestRow, highest = mine.highestRow;
        for (int r = top; r < bottom; ++r) {
            const std::int32_t k = placeOf(r);
            if (k == kNoGlobe)
                continue;
            const std::int32_t texelRow = texelsIn[r].v;
            rowsTo[k] = texelRow;
            texelsTo[k] = PackedTexel(texelsIn[r].u, texelRow);
            landTo[k] = landIn[r];
            seaTo[k] = seaIn[r];
            ordinary &= OrdinaryFactor(landIn[r]) && OrdinaryFactor(seaIn[r]);
            lowest = std::min(lowest, texelRow);
            highest = std::max(highest, texelRow);
        }
        mine.factorsOrdinary &= ordinary;
        mine.lowestRow = lowest;
        mine.highestRow = highest;
    });
    lowestRow_ = seen.front().lowestRow;
    highestRow_ = seen.front().highestRow;
    for (const StripsSeen& strips : seen) {
        factorsOrdinary_ &= strips.factorsOrdinary;
        lowestRow_ = std::min(lowestRow_, strips.lowestRow);
        highestRow_ = std::max(highestRow_, strips.highestRow);
    }
    return true;
}

void ComposeList::pack(ColumnWorkers& workers, const ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t period,
                       bool gatheredAsStored)
{
    if (!gatheredAsStored) {
        std::uint32_t* const packed = texels_.data();
        const std::int32_t* const rows = rows_.data();
        forEachInStrips(workers, [&](int, int column, int areaTop, int top, int bottom, auto placeOf) {
            const TTexCoord* texelsIn = texCoords.column(column) + areaTop;
            for (int r = top; r < bottom; ++r)
                if (const std::int32_t k = placeOf(r); k != kNoGlobe)
                    packed[k] = PackedTexel(texelsIn[r].u, rows[k]);
        });
    }
    FillTexelBoxes(workers, texels_, period, boxes_);
}
