#include "draw_still.h"

#include "column_chunks.h"
#include "column_compose.h"
#include "compose_frame.h"
#include "lighting.h"
#include "pixel_colour.h"
#include "read_parameters.h"
#include "surface_points.h"
#include "tex_coords.h"
#include "texel_column.h"
#include "texel_finder.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Where the globe pixels of each row lie among the columns one worker took:
// the first, the last and how many. A frame draws once for every globe pixel
// in compose order (rows from the top, each left to right), so these give
// every pixel's draw once all workers are done.
struct RowHits {
    std::vector<int> first;
    std::vector<int> last;
    std::vector<int> count;

    explicit RowHits(int rows) : first(std::size_t(rows), INT_MAX), last(std::size_t(rows), -1), count(std::size_t(rows), 0)
    {
    }
    void add(int row, int column)
    {
        const std::size_t r = std::size_t(row);
        first[r] = std::min(first[r], column);
        last[r] = std::max(last[r], column);
        ++count[r];
    }
    void merge(const RowHits& other)
    {
        for (std::size_t r = 0; r < count.size(); ++r) {
            first[r] = std::min(first[r], other.first[r]);
            last[r] = std::max(last[r], other.last[r]);
            count[r] += other.count[r];
        }
    }
};

// One worker's scratch, one view column tall: the passes' results for the
// column, then its globe pixels one after the other as the kernels read them.
struct ColumnScratch {
    explicit ColumnScratch(int height)
        : points(std::size_t(height)), land(std::size_t(height)), sea(std::size_t(height)),
          texels(std::size_t(height)), hitRows(std::size_t(height)), hitLand(std::size_t(height)),
          hitSea(std::size_t(height)), rows(height)
    {
        compose.fit(height);
    }

    std::vector<TPoint3D> points;
    std::vector<float> land, sea;
    std::vector<TTexCoord> texels;
    std::vector<int> hitRows;
    std::vector<float> hitLand, hitSea;
    ColumnComposing compose; // its packed texels: the column as the pass gives it
    RowHits rows;
};

// The last draw there is: the night threshold never falls as the draw grows,
// so a pixel's colour is the same for every draw when it is for 0 and this.
const double kLastDraw = std::nextafter(1.0, 0.0);

std::int64_t Modulo(std::int64_t value, std::int64_t period) { return ((value % period) + period) % period; }

// The column a frame reads after the frame loop's turns of turnColumns for the
// column the pass gave: wrapped as a frame wraps it, then turned by the rule
// that holds while the columns stay within the map.
std::int32_t ColumnAfterTurn(std::int32_t u, std::uint32_t turnColumns, std::int32_t period)
{
    if (turnColumns == 0 || u < 0 || u >= period)
        return WrappedColumn(u, period);
    return std::int32_t(Modulo(std::int64_t(u) - turnColumns, period));
}

// The columns of the view, each through the three passes and composed.
class StillSweep {
public:
    StillSweep(const TFormOfTexture& maps, const TPoint3D& sunDir, FrameSwitches switches, std::uint32_t turnColumns,
               Image32& view, FrameKernel kernel, const OrdinarySurface& surface)
        : maps_(maps), switches_(switches), turn_(turnColumns), view_(view), kernel_(kernel),
          surface_(surface), light_(sunDir), finder_(maps.wrapWidth(), maps.ImageHelp.height()),
          period_(ColumnPeriod(maps.wrapWidth()))
    {
        const std::uint32_t shift = period_ > 0 ? std::uint32_t(Modulo(-std::int64_t(turnColumns), period_)) : 0u;
        reads_ = DirectReadsFor(maps, switches, shift, {0, maps.ImageHelp.height() - 1}, true);
    }

    void column(int column, ColumnScratch& scratch) const
    {
        // Only the column's globe rows are read from the scratch: no row need hold the miss mark.
        const ColumnHits hits = surface_.fillColumn(column, scratch.points.data(), RowSpan{});
        light_.fillColumn(scratch.points.data(), scratch.land.data(), scratch.sea.data(), hits.globeRows);
        finder_.fillColumn(scratch.points.data(), scratch.texels.data(), hits.globeRows);
        bool direct = reads_.has_value();
        const int n = gatherGlobePixels(column, hits.globeRows, scratch, direct);
        if (direct)
            composeDirect(column, n, scratch);
        else
            composeThroughHolder(column, n, scratch);
    }

private:
    // The column's globe pixels from the top; `direct` stays true while the
    // kernels can read them (every column within the map, every factor ordinary).
    int gatherGlobePixels(int column, RowSpan globeRows, ColumnScratch& s, bool& direct) const
    {
        int n = 0;
        for (int row = globeRows.top; row < globeRows.bottom; ++row) {
            if (ShowsNoGlobe(s.points[std::size_t(row)]))
                continue;
            const TTexCoord texel = s.texels[std::size_t(row)];
            const float land = s.land[std::size_t(row)], sea = s.sea[std::size_t(row)];
            direct = direct && texel.u >= 0 && texel.u < period_ && (!switches_.sun || (OrdinaryFactor(land) && OrdinaryFactor(sea)));
            s.hitRows[std::size_t(n)] = row;
            s.compose.packed[std::size_t(n)] = PackedTexel(texel.u, texel.v);
            s.hitLand[std::size_t(n)] = land;
            s.hitSea[std::size_t(n)] = sea;
            s.rows.add(row, column);
            ++n;
        }
        return n;
    }

    std::uint8_t* pixel(int column, int row) const { return view_.row(row) + Image32::kPixelBytes * column; }

    void composeDirect(int column, int n, ColumnScratch& s) const
    {
        const KernelPixels pixels{s.compose.packed.data(), s.hitLand.data(), s.hitSea.data(), nullptr, std::uint32_t(n)};
        ComposeColumnDirect(kernel_, pixels, *reads_, view_, column, [&](std::uint32_t i) { return s.hitRows[i]; },
                            s.compose);
    }

    // Texel by texel through the texture holder, which wraps and clamps.
    void composeThroughHolder(int column, int n, ColumnScratch& s) const
    {
        const bool draws = switches_.sun && switches_.nightLight;
        for (int i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(i);
            const std::uint32_t packed = s.compose.packed[k];
            const DrawnPixel p{column, s.hitRows[k], ColumnAfterTurn(std::int32_t(PackedColumn(packed)), turn_, period_),
                               std::int32_t(PackedRow(packed)), s.hitLand[k], s.hitSea[k]};
            const Rgb first = ColourWithDraw(maps_, switches_, p, 0.0);
            if (draws && !(ColourWithDraw(maps_, switches_, p, kLastDraw) == first))
                s.compose.drawn.push_back(p);
            PutPixel(pixel(column, p.row), first);
        }
    }

    const TFormOfTexture& maps_;
    FrameSwitches switches_;
    std::uint32_t turn_;
    Image32& view_;
    FrameKernel kernel_;
    const OrdinarySurface& surface_;
    OrdinaryLight light_;
    TexelFinder finder_;
    std::int32_t period_;
    std::optional<DirectReads> reads_;
};

// The place of a globe pixel among its row's: where a row's globe pixels lie
// next to each other (a globe seen whole), its distance from the first;
// otherwise counted.
std::int64_t PlaceInRow(const SceneState& scene, const RowHits& hits, int column, int row)
{
    const std::size_t r = std::size_t(row);
    if (hits.count[r] == hits.last[r] - hits.first[r] + 1)
        return column - hits.first[r];
    std::int64_t before = 0;
    for (int c = hits.first[r]; c < column; ++c)
        before += !ShowsNoGlobe(FindSurfacePoint(scene, scene.PixelToX(c), scene.PixelToY(row)).point);
    return before;
}

// The pixels whose colour their draw decides, each with the draw a frame
// gives it, then every draw of the frame stepped past.
void DrawLeftPixels(const TFormOfTexture& maps, FrameSwitches switches, const SceneState& scene,
                    std::vector<ColumnScratch>& scratch, Image32& view, FrameRandom& draws)
{
    RowHits hits = scratch.front().rows;
    for (std::size_t w = 1; w < scratch.size(); ++w)
        hits.merge(scratch[w].rows);
    std::vector<std::int64_t> rowStart(hits.count.size() + 1, 0);
    for (std::size_t r = 0; r < hits.count.size(); ++r)
        rowStart[r + 1] = rowStart[r] + hits.count[r];
    for (const ColumnScratch& s : scratch)
        for (const DrawnPixel& p : s.compose.drawn) {
            const std::int64_t k = rowStart[std::size_t(p.row)] + PlaceInRow(scene, hits, p.column, p.row);
            PutPixel(view.row(p.row) + Image32::kPixelBytes * p.column, ColourWithDraw(maps, switches, p, draws.ahead(std::uint64_t(k))));
        }
    draws.skip(std::uint64_t(rowStart.back()));
}

// Where some pixel's arithmetic could fail (a 2-D window beyond reason): the
// passes' defined steps pixel by pixel in compose order, failing as they do.
void DrawInRowOrder(const TFormOfTexture& maps, const SceneState& scene, FrameSwitches switches,
                    std::uint32_t turnColumns, Image32& view, FrameRandom& draws)
{
    const int mapWidth = maps.wrapWidth(), mapHeight = maps.ImageHelp.height();
    for (int row = 0; row < view.height(); ++row)
        for (int column = 0; column < view.width(); ++column) {
            const TPoint3D point = FindSurfacePoint(scene, scene.PixelToX(column), scene.PixelToY(row)).point;
            if (ShowsNoGlobe(point))
                continue;
            const LightFactors light = LightFactorsAt(point, scene.SunDir);
            const TTexCoord texel = TexCoordAt(point, mapWidth, mapHeight);
            const std::int32_t u = ColumnAfterTurn(texel.u, turnColumns, ColumnPeriod(mapWidth));
            PutPixel(view.row(row) + Image32::kPixelBytes * column,
                     PixelColour(maps, u, texel.v, light.land, light.sea, switches, [&] { return draws.next(); }));
        }
}

bool SweepsByColumns(const SceneState& scene, const std::optional<OrdinarySurface>& surface)
{
    return surface && surface->findsOrdinaryPoints() && IsOrdinary(scene.SunDir);
}

} // namespace

void DrawStillScene(const TFormOfTexture& maps, const SceneState& scene, FrameSwitches switches,
                    std::uint32_t turnColumns, Image32& view, FrameRandom& draws, ColumnWorkers& workers,
                    FrameKernel kernel)
{
    CheckMapSize(maps.wrapWidth(), maps.ImageHelp.height());
    const int width = view.width(), height = view.height();
    const std::optional<OrdinarySurface> surface = OrdinarySurface::ForScene(scene, width, height);
    if (!SweepsByColumns(scene, surface)) {
        DrawInRowOrder(maps, scene, switches, turnColumns, view, draws);
        return;
    }
    const StillSweep sweep(maps, scene.SunDir, switches, turnColumns, view, kernel, *surface);
    std::vector<ColumnScratch> scratch(std::size_t(ColumnWorkerCount(workers, width)), ColumnScratch(height));
    ForEachColumnChunk(workers, width, [&](int worker, int first, int end) {
        for (int column = first; column < end; ++column)
            sweep.column(column, scratch[std::size_t(worker)]);
    });
    if (switches.sun && switches.nightLight)
        DrawLeftPixels(maps, switches, scene, scratch, view, draws);
}

Image32 DrawStill(const TFormOfTexture& maps, Image32 view, const PanelSnapshot& panel,
                  const std::optional<LookAt>& lookAt, ColumnWorkers& workers, FrameKernel kernel)
{
    LookAtView seen{panel.texts, 0, 0};
    if (lookAt)
        seen = ApplyLookAt(*lookAt, panel.texts, maps.wrapWidth());
    SceneState scene;
    ReadScene(scene, seen.texts, view.width(), view.height());
    FrameRandom draws;
    DrawStillScene(maps, scene, {panel.sun, panel.nightLight}, seen.turnColumns, view, draws, workers, kernel);
    return view;
}
