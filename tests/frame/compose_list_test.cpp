#include "compose_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a row of globe pixels is cut into: where a run starts (its column), how
// many pixels it has and whether they share one pair of light factors.
struct Piece {
    int firstColumn;
    std::uint32_t count;
    bool shared;
    bool operator==(const Piece&) const = default;
};

// A row of the region whose globe pixels have the given light factors, from
// the region's left edge on; a negative land factor marks a pixel without globe.
std::vector<Piece> RunsOfRow(const std::vector<std::pair<float, float>>& factors)
{
    constexpr int kRow = 200;
    auto grids = std::make_unique<PixelGrids>();
    auto texCoords = std::make_unique<ColumnMajorGrid<TTexCoord>>();
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const int column = kRegionLeft + int(i);
        if (factors[i].first < 0.0f)
            continue;
        grids->SurfacePoints(column, kRow) = {0.5, 0.5, 0.5};
        grids->LandLight(column, kRow) = factors[i].first;
        grids->SeaLight(column, kRow) = factors[i].second;
    }
    ComposeList list;
    list.build(*grids, *texCoords, RegionCut{});
    std::vector<Piece> pieces;
    std::uint32_t next = 0;
    for (const ComposeRun& run : list.runs) {
        EXPECT_EQ(run.row, kRow);
        EXPECT_EQ(run.first, next) << "the runs take the pixels in compose order";
        next += run.count;
        pieces.push_back({run.firstColumn - kRegionLeft, run.count, run.sharedFactors});
    }
    EXPECT_EQ(next, list.size());
    return pieces;
}

// n pixels whose factors all differ, or all the same pair.
void AddVarying(std::vector<std::pair<float, float>>& row, int n)
{
    for (int i = 0; i < n; ++i)
        row.push_back({0.2f + 0.001f * float(row.size()), 0.5f});
}
void AddSame(std::vector<std::pair<float, float>>& row, int n, float land = 0.0363662f, float sea = 0.0984097f)
{
    row.insert(row.end(), std::size_t(n), {land, sea});
}

// A kernel reads no factors for a long stretch of pixels that share one pair,
// as the night side does; shorter stretches, or pixels that share only one of
// the two factors, keep their own.
TEST(ComposeList, LongStretchesWithOnePairOfLightFactorsAreRunsOfTheirOwn)
{
    std::vector<std::pair<float, float>> row;
    AddVarying(row, 70);
    AddSame(row, 100);
    AddVarying(row, 30);
    EXPECT_EQ(RunsOfRow(row), (std::vector<Piece>{{0, 70, false}, {70, 100, true}, {170, 30, false}}));

    row.clear();
    AddSame(row, kShortestSharedRun - 1);
    AddVarying(row, 5);
    AddSame(row, kShortestSharedRun);
    EXPECT_EQ(RunsOfRow(row), (std::vector<Piece>{{0, kShortestSharedRun + 4, false}, {int(kShortestSharedRun) + 4, kShortestSharedRun, true}}));

    row.clear();
    AddSame(row, 80);
    for (int i = 0; i < 80; ++i)
        row.push_back({0.0363662f, 0.1f + 0.001f * float(i)}); // the land factor alone is shared
    AddSame(row, 70, 1.0f, 2.0f); // another pair, right after the first
    EXPECT_EQ(RunsOfRow(row), (std::vector<Piece>{{0, 80, true}, {80, 80, false}, {160, 70, true}}));

    // A pixel without globe ends a run as before; a shared stretch does not
    // reach across it.
    row.clear();
    AddSame(row, 40);
    row.push_back({-1.0f, 0.0f});
    AddSame(row, 40);
    EXPECT_EQ(RunsOfRow(row), (std::vector<Piece>{{0, 40, false}, {41, 40, false}}));
}

} // namespace
