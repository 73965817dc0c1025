#include "compose_list.h"

#include "column_chunks.h"
#include "texel_column.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kNoGlobe = -1;

// The buffers lie column by column and the list row by row: going from one
// to the other a pixel at a time, every read or every write would touch a
// new cache line. So the cut is gone through in strips of columns (the
// workers' chunks), each row by row: a row of a strip is one stretch of the
// list and of the marks, and each column of the strip is read front to back.
// Strips share no pixel, so the workers may take them in any order.

// Calls use(i, r) for every pixel (i, r) of the strip of columns first ..
// end - 1 of a cut `height` rows high.
template <typename Use>
void ForEachInStrip(int first, int end, int height, Use use)
{
    for (int r = 0; r < height; ++r)
        for (int i = first; i < end; ++i)
            use(i, r);
}

// The region's pixels row by row, each to hold its place in the list or
// kNoGlobe.
void MarkGlobe(ColumnWorkers& workers, const PixelGrids& grids, RegionCut cut, std::vector<std::int32_t>& marks)
{
    const int width = cut.right - cut.left + 1;
    const int height = cut.bottom - cut.top + 1;
    marks.resize(std::size_t(width) * std::size_t(height));
    ForEachColumnChunk(workers, width, [&](int, int first, int end) {
        ForEachInStrip(first, end, height, [&](int i, int r) {
            const TPoint3D& point = grids.SurfacePoints(cut.left + i, cut.top + r);
            marks[std::size_t(r) * std::size_t(width) + std::size_t(i)] = ShowsNoGlobe(point) ? kNoGlobe : 0;
        });
    });
}

bool OrdinaryFactor(float factor) { return factor >= 0.0f && factor <= kOrdinaryFactorTop; }

// What one worker's strips found of the factors and rows they took.
struct StripsSeen {
    bool factorsOrdinary = true;
    std::int32_t lowestRow = std::numeric_limits<std::int32_t>::max();
    std::int32_t highestRow = std::numeric_limits<std::int32_t>::min();
};

// Numbers the marked pixels in compose order and cuts each row into runs.
std::uint32_t NumberPixels(std::vector<std::int32_t>& marks, RegionCut cut, std::vector<ComposeRun>& runs)
{
    const int width = cut.right - cut.left + 1;
    std::uint32_t count = 0;
    std::int32_t* mark = marks.data();
    for (int row = cut.top; row <= cut.bottom; ++row)
        for (int i = 0; i < width; ++i, ++mark) {
            if (*mark == kNoGlobe)
                continue;
            const bool continuesRun = i > 0 && mark[-1] != kNoGlobe;
            if (!continuesRun)
                runs.push_back({row, cut.left + i, count, 0});
            ++runs.back().count;
            *mark = std::int32_t(count++);
        }
    return count;
}

} // namespace

template <typename Use>
void ComposeList::forEachInStrips(ColumnWorkers& workers, Use use) const
{
    const int width = cut_.right - cut_.left + 1;
    const int height = cut_.bottom - cut_.top + 1;
    ForEachColumnChunk(workers, width, [&](int worker, int first, int end) {
        ForEachInStrip(first, end, height, [&](int i, int r) {
            const std::int32_t k = marks_[std::size_t(r) * std::size_t(width) + std::size_t(i)];
            if (k != kNoGlobe)
                use(worker, std::size_t(k), cut_.left + i, cut_.top + r);
        });
    });
}

void ComposeList::clear()
{
    runs.clear();
    v.clear();
    land.clear();
    sea.clear();
    texels.clear();
    boxes.clear();
    built_ = false;
}

void ComposeList::build(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                        RegionCut regionCut)
{
    clear();
    built_ = true;
    cut_ = regionCut;
    lowestRow_ = highestRow_ = 0;
    factorsOrdinary_ = true;
    if (cut_.empty())
        return;

    MarkGlobe(workers, grids, cut_, marks_);
    const std::uint32_t count = NumberPixels(marks_, cut_, runs);
    v.resize(count);
    land.resize(count);
    sea.resize(count);
    std::vector<StripsSeen> seen(std::size_t(ColumnWorkerCount(workers, cut_.right - cut_.left + 1)));
    forEachInStrips(workers, [&](int worker, std::size_t k, int column, int row) {
        StripsSeen& mine = seen[std::size_t(worker)];
        v[k] = texCoords(column, row).v;
        land[k] = grids.LandLight(column, row);
        sea[k] = grids.SeaLight(column, row);
        mine.factorsOrdinary &= OrdinaryFactor(land[k]) && OrdinaryFactor(sea[k]);
        mine.lowestRow = std::min(mine.lowestRow, v[k]);
        mine.highestRow = std::max(mine.highestRow, v[k]);
    });
    if (count == 0)
        return;
    lowestRow_ = seen.front().lowestRow;
    highestRow_ = seen.front().highestRow;
    for (const StripsSeen& strips : seen) {
        factorsOrdinary_ &= strips.factorsOrdinary;
        lowestRow_ = std::min(lowestRow_, strips.lowestRow);
        highestRow_ = std::max(highestRow_, strips.highestRow);
    }
}

void ComposeList::pack(ColumnWorkers& workers, const ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t period)
{
    texels.resize(v.size());
    forEachInStrips(workers, [&](int, std::size_t k, int column, int row) {
        texels[k] = std::uint32_t(texCoords(column, row).u) | std::uint32_t(v[k]) << 16;
    });
    FillTexelBoxes(workers, texels, period, boxes);
}
