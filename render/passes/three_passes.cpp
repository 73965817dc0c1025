#include "three_passes.h"

#include "column_chunks.h"
#include "lighting.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "texel_column.h"
#include "texel_finder.h"
#include "view_area.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The rows above the globe's rows and those below them, each only as far as
// it lies within `unmissed` (the rows that may not hold the miss mark yet).
struct MissRows {
    RowSpan above;
    RowSpan below;
};

RowSpan Within(RowSpan rows, RowSpan bounds)
{
    const int top = std::max(rows.top, bounds.top);
    return {top, std::max(top, std::min(rows.bottom, bounds.bottom))};
}

MissRows MissRowsAround(RowSpan globeRows, RowSpan unmissed)
{
    if (globeRows.top >= globeRows.bottom)
        return {unmissed, {unmissed.bottom, unmissed.bottom}};
    return {Within({0, globeRows.top}, unmissed), Within({globeRows.bottom, unmissed.bottom}, unmissed)};
}

// What a column's globe rows (those from its first globe pixel to its last;
// the rows outside hold the miss mark) hold, looked at while the column is
// still in the cache: whether every texel column of its globe pixels lies
// within the map's 0 .. W - 2 and every other pixel's is negative, whether
// every one of those rows shows the globe, and their texels' rows and light
// factors.
struct GlobeRowsSeen {
    bool inTheMap = true;
    bool withoutGaps = true;
    bool factorsOrdinary = true;
    std::int32_t lowestRow = std::numeric_limits<std::int32_t>::max();
    std::int32_t highestRow = std::numeric_limits<std::int32_t>::min();

    void add(const GlobeRowsSeen& other)
    {
        inTheMap &= other.inTheMap;
        withoutGaps &= other.withoutGaps;
        factorsOrdinary &= other.factorsOrdinary;
        lowestRow = std::min(lowestRow, other.lowestRow);
        highestRow = std::max(highestRow, other.highestRow);
    }
};

// The texels' rows and factors are looked at in a loop of their own without
// a branch, which the compiler makes a vector loop of; they count only where
// no row is without the globe, so that rows are taken as they come.
GlobeRowsSeen LookAtGlobeRows(const TPoint3D* points, const TTexCoord* __restrict texels,
                              const float* __restrict land, const float* __restrict sea, RowSpan rows,
                              std::int32_t period)
{
    GlobeRowsSeen seen;
    for (int row = rows.top; row < rows.bottom; ++row) {
        const std::int32_t u = texels[row].u;
        const bool noGlobe = ShowsNoGlobe(points[row]);
        seen.inTheMap &= noGlobe ? u < 0 : u >= 0 && u < period;
        seen.withoutGaps &= !noGlobe;
    }
    std::int32_t lowest = seen.lowestRow, highest = seen.highestRow;
    std::int32_t unusual = 0;
    for (int row = rows.top; row < rows.bottom; ++row) {
        const std::int32_t v = texels[row].v;
        lowest = v < lowest ? v : lowest;
        highest = v > highest ? v : highest;
        unusual |= std::int32_t(!OrdinaryFactor(land[row])) | std::int32_t(!OrdinaryFactor(sea[row]));
    }
    seen.lowestRow = lowest;
    seen.highestRow = highest;
    seen.factorsOrdinary = unusual == 0;
    return seen;
}

// What a frame of the pass's globe pixels reads.
GlobeTexelsSeen TexelsOf(const GlobeRowsSeen& seen)
{
    if (seen.lowestRow > seen.highestRow)
        return {0, 0, seen.factorsOrdinary};
    return {seen.lowestRow, seen.highestRow, seen.factorsOrdinary};
}

// One worker's columns, on a cache line of its own.
struct alignas(64) WorkerColumnsSeen {
    LastHit lastHit;
    GlobeRowsSeen rows;
};

} // namespace

// A column's rows outside its globe rows hold the miss mark, which the later
// passes meet with their constants: those rows are not looked at again, and
// where they held it already (see RewrittenGrids) not written again.
void ComputeThreePasses(ColumnWorkers& workers, SceneState& scene, PixelBuffers& buffers, int viewWidth,
                        int viewHeight, int mapWidth, int mapHeight)
{
    CheckViewSize(viewWidth, viewHeight);
    const std::optional<OrdinarySurface> surface = OrdinarySurface::ForScene(scene, viewWidth, viewHeight);
    if (!surface || !surface->findsOrdinaryPoints() || !IsOrdinary(scene.SunDir) ||
        !MapHasTexels(mapWidth, mapHeight)) {
        ComputeSurfacePoints(workers, scene, buffers, viewWidth, viewHeight);
        ComputeLighting(workers, scene, buffers, viewWidth, viewHeight);
        ComputeTexCoords(workers, buffers, viewWidth, viewHeight, mapWidth, mapHeight);
        return;
    }
    const RewrittenGrids rewritten = buffers.rewriteGrids(viewWidth, viewHeight);
    PixelGrids& grids = rewritten.grids;
    ColumnMajorGrid<TTexCoord>& texCoords = rewritten.texCoords;
    const OrdinaryLight light(scene.SunDir);
    const TexelFinder finder(mapWidth, mapHeight);
    std::vector<WorkerColumnsSeen> seen(std::size_t(ColumnWorkerCount(workers, viewWidth)));
    ForEachColumnChunk(workers, viewWidth, [&](int worker, int first, int end) {
        WorkerColumnsSeen& mine = seen[std::size_t(worker)];
        for (int column = first; column < end; ++column) {
            const TPoint3D* points = grids.SurfacePoints.column(column);
            float* land = grids.LandLight.column(column);
            float* sea = grids.SeaLight.column(column);
            TTexCoord* texels = texCoords.column(column);
            RowSpan& globeRows = rewritten.globeRows[std::size_t(column)];
            const ColumnHits hits = surface->fillColumn(column, grids.SurfacePoints.column(column), globeRows);
            mine.lastHit.takeLater(hits.last);
            light.fillColumn(points, land, sea, hits.globeRows);
            finder.fillColumn(points, texels, hits.globeRows);
            mine.rows.add(LookAtGlobeRows(points, texels, land, sea, hits.globeRows, ColumnPeriod(mapWidth)));
            const MissRows misses = MissRowsAround(hits.globeRows, globeRows);
            for (const RowSpan rows : {misses.above, misses.below}) {
                FillMissLight(land, sea, rows);
                FillMissTexCoords(texels, rows);
            }
            globeRows = hits.globeRows.top < hits.globeRows.bottom ? hits.globeRows : RowSpan{};
        }
    });
    std::vector<LastHit> lastHits;
    GlobeRowsSeen all;
    for (const WorkerColumnsSeen& columns : seen) {
        lastHits.push_back(columns.lastHit);
        all.add(columns.rows);
    }
    KeepLastHit(scene, lastHits);
    if (all.inTheMap)
        buffers.writtenInTheMap(FrameShape{viewWidth, viewHeight, mapWidth});
    if (all.withoutGaps)
        buffers.writtenWithoutGaps(TexelsOf(all));
}

void ComputeThreePasses(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth,
                        int mapHeight)
{
    ColumnWorkers callerAlone(1);
    ComputeThreePasses(callerAlone, scene, buffers, viewWidth, viewHeight, mapWidth, mapHeight);
}
