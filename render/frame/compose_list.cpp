#include "compose_list.h"

#include "sun_shading.h"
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
            marks[std::size_t(r) * std::size_t(width) + std::size_t(i)] = points[r].x == 0.0 ? kNoGlobe : 0;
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

void ComposeList::clear()
{
    runs.clear();
    u.clear();
    v.clear();
    land.clear();
    sea.clear();
    texels.clear();
    built_ = false;
}

void ComposeList::build(const PixelGrids& grids, RegionCut regionCut, int textureWidth)
{
    clear();
    built_ = true;
    cut_ = regionCut;
    wrapWidth_ = textureWidth;
    columnsInWrapRange_ = true;
    lowestRow_ = highestRow_ = 0;
    factorsOrdinary_ = true;
    const RegionCut cut = regionCut;
    if (cut.empty())
        return;

    MarkGlobe(grids, cut, marks_);
    const std::uint32_t count = NumberPixels(marks_, cut, runs);
    u.resize(count);
    v.resize(count);
    land.resize(count);
    sea.resize(count);
    const int width = cut.right - cut.left + 1;
    const int height = cut.bottom - cut.top + 1;
    for (int i = 0; i < width; ++i) {
        const int column = cut.left + i;
        const TTexCoord* coords = grids.TexCoords.column(column) + cut.top;
        const float* lands = grids.LandLight.column(column) + cut.top;
        const float* seas = grids.SeaLight.column(column) + cut.top;
        for (int r = 0; r < height; ++r) {
            const std::int32_t k = marks_[std::size_t(r) * std::size_t(width) + std::size_t(i)];
            if (k == kNoGlobe)
                continue;
            u[std::size_t(k)] = std::uint32_t(coords[r].u);
            v[std::size_t(k)] = coords[r].v;
            land[std::size_t(k)] = lands[r];
            sea[std::size_t(k)] = seas[r];
        }
    }

    const std::int64_t wrap = std::int64_t(wrapWidth_) - 1;
    columnsInWrapRange_ = std::all_of(u.begin(), u.end(), [wrap](std::uint32_t column) {
        const std::int64_t value = std::int32_t(column);
        return value >= -wrap && value <= wrap - 1;
    });
    const auto ordinary = [](float factor) { return factor >= 0.0f && factor <= kOrdinaryFactorTop; };
    factorsOrdinary_ = std::all_of(land.begin(), land.end(), ordinary) && std::all_of(sea.begin(), sea.end(), ordinary);
    if (count > 0) {
        const auto [lowest, highest] = std::minmax_element(v.begin(), v.end());
        lowestRow_ = *lowest;
        highestRow_ = *highest;
    }
    packTexels();
}

void ComposeList::packTexels()
{
    constexpr std::int64_t kLargest16 = 0xffff;
    const std::int32_t wrap = wrapWidth_ - 1;
    if (!columnsInWrapRange_ || wrap < 1 || wrap > kLargest16 + 1 || lowestRow_ < 0 || highestRow_ > kLargest16)
        return;
    texels.resize(u.size());
    for (std::size_t k = 0; k < u.size(); ++k)
        texels[k] = std::uint32_t(WrappedColumn(std::int32_t(u[k]), wrap)) | std::uint32_t(v[k]) << 16;
}

void ComposeList::writeBack(ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t offset) const
{
    for (const ComposeRun& run : runs)
        for (std::uint32_t j = 0; j < run.count; ++j)
            texCoords(run.firstColumn + int(j), run.row).u = std::int32_t(u[run.first + j] + offset);
}
