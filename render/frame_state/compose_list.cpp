#include "compose_list.h"

#include "texel_column.h"

#include <algorithm>

namespace {

constexpr std::int32_t kNoGlobe = -1;

// The region's pixels row by row, each to hold its place in the list or
// kNoGlobe. Filled column by column, the order in which the buffers lie.
void MarkGlobe(const PixelGrids& grids, RegionCut cut, std::vector<std::int32_t>& marks)
{
    const int width = cut.right - cut.left + 1;
    const int height = cut.bottom - cut.top + 1;
    marks.resize(std::size_t(width) * std::size_t(height));
    for (int i = 0; i < width; ++i) {
        const TPoint3D* points = grids.SurfacePoints.column(cut.left + i) + cut.top;
        for (int r = 0; r < height; ++r)
            marks[std::size_t(r) * std::size_t(width) + std::size_t(i)] = ShowsNoGlobe(points[r]) ? kNoGlobe : 0;
    }
}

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
void ComposeList::forEachInBufferOrder(Use use) const
{
    const int width = cut_.right - cut_.left + 1;
    const int height = cut_.bottom - cut_.top + 1;
    for (int i = 0; i < width; ++i)
        for (int r = 0; r < height; ++r) {
            const std::int32_t k = marks_[std::size_t(r) * std::size_t(width) + std::size_t(i)];
            if (k != kNoGlobe)
                use(std::size_t(k), cut_.left + i, cut_.top + r);
        }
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

void ComposeList::build(const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords, RegionCut regionCut)
{
    clear();
    built_ = true;
    cut_ = regionCut;
    lowestRow_ = highestRow_ = 0;
    factorsOrdinary_ = true;
    if (cut_.empty())
        return;

    MarkGlobe(grids, cut_, marks_);
    const std::uint32_t count = NumberPixels(marks_, cut_, runs_);
    rows_.resize(count);
    land_.resize(count);
    sea_.resize(count);
    forEachInBufferOrder([&](std::size_t k, int column, int row) {
        rows_[k] = texCoords(column, row).v;
        land_[k] = grids.LandLight(column, row);
        sea_[k] = grids.SeaLight(column, row);
    });

    const auto ordinary = [](float factor) { return factor >= 0.0f && factor <= kOrdinaryFactorTop; };
    factorsOrdinary_ = std::all_of(land_.begin(), land_.end(), ordinary) && std::all_of(sea_.begin(), sea_.end(), ordinary);
    if (count > 0) {
        const auto [lowest, highest] = std::minmax_element(rows_.begin(), rows_.end());
        lowestRow_ = *lowest;
        highestRow_ = *highest;
    }
}

void ComposeList::pack(const ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t period)
{
    texels_.resize(rows_.size());
    forEachInBufferOrder([&](std::size_t k, int column, int row) {
        texels_[k] = std::uint32_t(texCoords(column, row).u) | std::uint32_t(rows_[k]) << 16;
    });
    boxes_ = TexelBoxesOf(texels_, period);
}
