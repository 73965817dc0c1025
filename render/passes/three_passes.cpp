#include "three_passes.h"

#include "column_chunks.h"
#include "lighting.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "texel_column.h"
#include "texel_finder.h"
#include "view_area.h"

#include <algorithm>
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

// Whether every texel column of a column's globe pixels lies within the
// map's 0 .. W - 2 and every other pixel's is negative (the rows outside
// `rows` hold the miss mark), looked at while the column is still in the cache.
bool ColumnsInTheMap(const TPoint3D* points, const TTexCoord* texels, RowSpan rows, std::int32_t period)
{
    bool inside = true;
    for (int row = rows.top; row < rows.bottom; ++row) {
        const std::int32_t u = texels[row].u;
        inside &= ShowsNoGlobe(points[row]) ? u < 0 : u >= 0 && u < period;
    }
    return inside;
}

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
    const std::size_t workerCount = std::size_t(ColumnWorkerCount(workers, viewWidth));
    std::vector<LastHit> lastHits(workerCount);
    std::vector<char> inTheMap(workerCount, 1);
    ForEachColumnChunk(workers, viewWidth, [&](int worker, int first, int end) {
        for (int column = first; column < end; ++column) {
            const TPoint3D* points = grids.SurfacePoints.column(column);
            float* land = grids.LandLight.column(column);
            float* sea = grids.SeaLight.column(column);
            TTexCoord* texels = texCoords.column(column);
            RowSpan& globeRows = rewritten.globeRows[std::size_t(column)];
            const ColumnHits hits = surface->fillColumn(column, grids.SurfacePoints.column(column), globeRows);
            lastHits[std::size_t(worker)].takeLater(hits.last);
            light.fillColumn(points, land, sea, hits.globeRows);
            finder.fillColumn(points, texels, hits.globeRows);
            inTheMap[std::size_t(worker)] &= ColumnsInTheMap(points, texels, hits.globeRows, ColumnPeriod(mapWidth));
            const MissRows misses = MissRowsAround(hits.globeRows, globeRows);
            for (const RowSpan rows : {misses.above, misses.below}) {
                FillMissLight(land, sea, rows);
                FillMissTexCoords(texels, rows);
            }
            globeRows = hits.globeRows.top < hits.globeRows.bottom ? hits.globeRows : RowSpan{};
        }
    });
    KeepLastHit(scene, lastHits);
    if (std::all_of(inTheMap.begin(), inTheMap.end(), [](char inside) { return inside != 0; }))
        buffers.writtenInTheMap(FrameShape{viewWidth, viewHeight, mapWidth});
}

void ComputeThreePasses(SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth,
                        int mapHeight)
{
    ColumnWorkers callerAlone(1);
    ComputeThreePasses(callerAlone, scene, buffers, viewWidth, viewHeight, mapWidth, mapHeight);
}
