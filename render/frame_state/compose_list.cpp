#include "compose_list.h"

#include "column_chunks.h"
#include "texel_column.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kNoGlobe = -1;

// The buffers lie column by column and the list row by row: going from one
// to the other over the whole cut, every read or every write would touch a
// new cache line. So the cut is gone through in strips of columns (the
// workers' chunks): each column of a strip is read front to back, and the
// strip's stretch of every row of the list and of the marks, written or read
// once per column, stays in the cache until the strip is done. Strips share
// no pixel, so the workers may take them in any order.

// The region's pixels row by row, each to hold its place in the list or
// kNoGlobe: told by the surface points, or, where the columns say as much,
// by the texels (a third of the bytes to read).
void MarkGlobe(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
               RegionCut cut, GlobeTold told, std::vector<std::int32_t>& marks)
{
    const int width = cut.right - cut.left + 1;
    const int height = cut.bottom - cut.top + 1;
    marks.resize(std::size_t(width) * std::size_t(height));
    std::int32_t* const marked = marks.data();
    const auto mark = [&](int i, auto showsNoGlobe) {
        for (int r = 0; r < height; ++r)
            marked[std::size_t(r) * std::size_t(width) + std::size_t(i)] = showsNoGlobe(r) ? kNoGlobe : 0;
    };
    ForEachColumnChunk(workers, width, [&](int, int first, int end) {
        for (int i = first; i < end; ++i) {
            const TPoint3D* points = grids.SurfacePoints.column(cut.left + i) + cut.top;
            const TTexCoord* texels = texCoords.column(cut.left + i) + cut.top;
            if (told == GlobeTold::ByTexels)
                mark(i, [&](int r) { return texels[r].u < 0; });
            else
                mark(i, [&](int r) { return ShowsNoGlobe(points[r]); });
        }
    });
}

std::uint32_t PackedTexel(std::int32_t column, std::int32_t row) { return std::uint32_t(column) | std::uint32_t(row) << 16; }

bool OrdinaryFactor(float factor) { return factor >= 0.0f && factor <= kOrdinaryFactorTop; }

// What one worker's strips found of the factors and rows they took; each on
// a cache line of its own, so that the workers do not pass lines to and fro.
struct alignas(64) StripsSeen {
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

template <typename StartColumn>
void ComposeList::forEachInStrips(ColumnWorkers& workers, StartColumn startColumn) const
{
    const int width = cut_.right - cut_.left + 1;
    const int height = cut_.bottom - cut_.top + 1;
    const std::int32_t* const marks = marks_.data();
    ForEachColumnChunk(workers, width, [&](int worker, int first, int end) {
        for (int i = first; i < end; ++i) {
            auto use = startColumn(worker, cut_.left + i);
            for (int r = 0; r < height; ++r) {
                const std::int32_t k = marks[std::size_t(r) * std::size_t(width) + std::size_t(i)];
                if (k != kNoGlobe)
                    use(std::size_t(k), cut_.top + r);
            }
        }
    });
}

void ComposeList::clear()
{
    runs_.clear();
    rows_.clear();
    land_.clear();
    sea_.clear();
    texels_.clear();
    boxes_.clear();
    built_ = false;
}

void ComposeList::build(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                        RegionCut regionCut, GlobeTold told)
{
    clear();
    built_ = true;
    cut_ = regionCut;
    lowestRow_ = highestRow_ = 0;
    factorsOrdinary_ = true;
    if (cut_.empty())
        return;

    MarkGlobe(workers, grids, texCoords, cut_, told, marks_);
    const std::uint32_t count = NumberPixels(marks_, cut_, runs_);
    rows_.resize(count);
    land_.resize(count);
    sea_.resize(count);
    std::vector<StripsSeen> seen(std::size_t(ColumnWorkerCount(workers, cut_.right - cut_.left + 1)));
    texels_.resize(count);
    std::int32_t* const rowsOut = rows_.data();
    float* const landOut = land_.data();
    float* const seaOut = sea_.data();
    std::uint32_t* const texelsOut = texels_.data();
    forEachInStrips(workers, [&](int worker, int column) {
        const TTexCoord* texelsIn = texCoords.column(column);
        const float* landIn = grids.LandLight.column(column);
        const float* seaIn = grids.SeaLight.column(column);
        StripsSeen* mine = &seen[std::size_t(worker)];
        return [=](std::size_t k, int row) {
            const std::int32_t texelRow = texelsIn[row].v;
            rowsOut[k] = texelRow;
            texelsOut[k] = PackedTexel(texelsIn[row].u, texelRow);
            landOut[k] = landIn[row];
            seaOut[k] = seaIn[row];
            mine->factorsOrdinary &= OrdinaryFactor(landIn[row]) && OrdinaryFactor(seaIn[row]);
            mine->lowestRow = std::min(mine->lowestRow, texelRow);
            mine->highestRow = std::max(mine->highestRow, texelRow);
        };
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

void ComposeList::pack(ColumnWorkers& workers, const ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t period,
                       bool gatheredAsStored)
{
    if (!gatheredAsStored) {
        texels_.resize(rows_.size());
        std::uint32_t* const packed = texels_.data();
        const std::int32_t* const rows = rows_.data();
        forEachInStrips(workers, [&](int, int column) {
            const TTexCoord* texelsIn = texCoords.column(column);
            return [=](std::size_t k, int row) { packed[k] = PackedTexel(texelsIn[row].u, rows[k]); };
        });
    }
    FillTexelBoxes(workers, texels_, period, boxes_);
}
