#include "lighting.h"

#include "column_chunks.h"
#include "texel_column.h"
#include "view_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kNoGlobe = 1000.0f;

// Rows taken together where the pass must keep its row order: a block of
// points fits in the second-level cache, so it is read from memory once, for
// both its test and its factors.
constexpr int kBlockRows = 16;

// The cosine in double precision, (p.s) / (|p| |s|), lies within 41 x 2^-53
// of CosAngle's, relative, wherever either is at least 0.09: the dot product's
// three roundings are at most 3 x 2^-53 of |p| |s| (at most 34 x 2^-53 of the
// dot product there), |p| adds 2.5, the product and the quotient one each,
// and CosAngle itself rounds three times. So long as no square or product
// falls below the normal doubles: a point and the sun at least 1e-100 long.
const double kRoughCosineError = std::ldexp(1.0, -44);
constexpr double kShortestRoughLength = 1e-100;
// A rough cosine this far below the floor is below it in extended precision too.
constexpr double kSurelyBelowFloor = 0.1 - 1e-9;

bool AllOrdinary(const PixelGrids& grids, int firstColumn, int endColumn, RowSpan block)
{
    bool ordinary = true;
    for (int column = firstColumn; column < endColumn; ++column) {
        const TPoint3D* points = grids.SurfacePoints.column(column);
        for (int row = block.top; row < block.bottom; ++row)
            ordinary &= IsOrdinary(points[row]);
    }
    return ordinary;
}

// Whether every point of the image area is ordinary, looked at over the cores.
bool AllOrdinary(ColumnWorkers& workers, const PixelGrids& grids, int viewWidth, int viewHeight)
{
    std::vector<char> ordinary(std::size_t(ColumnWorkerCount(workers, viewWidth)), 1);
    ForEachColumnChunk(workers, viewWidth, [&](int worker, int first, int end) {
        ordinary[std::size_t(worker)] &= AllOrdinary(grids, first, end, {0, viewHeight});
    });
    return std::all_of(ordinary.begin(), ordinary.end(), [](char all) { return all != 0; });
}

// The pass as defined, over a block: rows from the top, each left to right. A
// failure ends it at the failing pixel, with the pixels before it written.
void ComputeInRowOrder(const SceneState& scene, PixelGrids& grids, int viewWidth, RowSpan block)
{
    for (int row = block.top; row < block.bottom; ++row)
        for (int column = 0; column < viewWidth; ++column) {
            const LightFactors factors = LightFactorsAt(grids.SurfacePoints(column, row), scene.SunDir);
            grids.LandLight(column, row) = factors.land;
            grids.SeaLight(column, row) = factors.sea;
        }
}

// A block of ordinary points column by column, the order in which the buffers lie.
void ComputeInColumnOrder(const OrdinaryLight& light, PixelGrids& grids, int viewWidth, RowSpan block)
{
    for (int column = 0; column < viewWidth; ++column)
        light.fillColumn(grids.SurfacePoints.column(column), grids.LandLight.column(column),
                         grids.SeaLight.column(column), block);
}

} // namespace

// The surface point of the unit sphere is its own normal. Only the miss mark
// has a length of 0: in extended precision no square of a double is 0 unless
// the double is.
LightFactors LightFactorsAt(const TPoint3D& surfacePoint, const TPoint3D& sunDir)
{
    if (IsMissMark(surfacePoint))
        return {kNoGlobe, kNoGlobe};
    return LightFactorsForCosine(CosAngle(surfacePoint, sunDir));
}

OrdinaryLight::OrdinaryLight(const TPoint3D& sunDir)
    : sun_(sunDir), sunLength_(Norm(sunDir)), roughCosines_(sunLength_ >= kShortestRoughLength),
      floor_(LightFactorsForCosine(0.1))
{
}

// Most lit points take the cosine in double precision and factors that its
// error cannot change; the night side its floor. The rest, CosAngle's
// arithmetic with the sun's length found once.
LightFactors OrdinaryLight::at(const TPoint3D& point) const
{
    if (IsMissMark(point))
        return {kNoGlobe, kNoGlobe};
    const double length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
    if (roughCosines_ && length >= kShortestRoughLength) {
        const double rough = (point.x * sun_.x + point.y * sun_.y + point.z * sun_.z) / (length * sunLength_);
        if (rough < kSurelyBelowFloor)
            return floor_;
        if (const std::optional<LightFactors> factors = SureLightFactors(rough, kRoughCosineError))
            return *factors;
    }
    return exactlyAt(point);
}

LightFactors OrdinaryLight::exactlyAt(const TPoint3D& point) const
{
    const double length = Norm(point);
    const bool measurable = !(length < kShortestLength) && !(sunLength_ < kShortestLength);
    const double c = measurable ? double(Dot(point, sun_) / static_cast<long double>(length) / sunLength_) : 0.0;
    return c <= 0.1 ? floor_ : QuickLightFactorsForCosine(c);
}

void OrdinaryLight::fillColumn(const TPoint3D* points, float* land, float* sea, RowSpan rows) const
{
    for (int row = rows.top; row < rows.bottom; ++row) {
        const LightFactors factors = at(points[row]);
        land[row] = factors.land;
        sea[row] = factors.sea;
    }
}

void FillMissLight(float* land, float* sea, RowSpan rows)
{
    std::fill(land + rows.top, land + rows.bottom, kNoGlobe);
    std::fill(sea + rows.top, sea + rows.bottom, kNoGlobe);
}

// Where every point is ordinary nothing can fail: column by column in chunks
// over the cores. Otherwise block by block from the top, a block with a point
// that could make the arithmetic fail in the defined order, so that a failure
// leaves written exactly the pixels before it.
void ComputeLighting(ColumnWorkers& workers, const SceneState& scene, PixelBuffers& buffers, int viewWidth,
                     int viewHeight)
{
    CheckViewSize(viewWidth, viewHeight);
    buffers.fitView(viewWidth, viewHeight);
    PixelGrids& grids = buffers.writeGrids();
    if (!IsOrdinary(scene.SunDir)) {
        ComputeInRowOrder(scene, grids, viewWidth, {0, viewHeight});
        return;
    }
    const OrdinaryLight light(scene.SunDir);
    if (AllOrdinary(workers, grids, viewWidth, viewHeight)) {
        ForEachColumnChunk(workers, viewWidth, [&](int, int first, int end) {
            for (int column = first; column < end; ++column)
                light.fillColumn(grids.SurfacePoints.column(column), grids.LandLight.column(column),
                                 grids.SeaLight.column(column), {0, viewHeight});
        });
        return;
    }
    for (int top = 0; top < viewHeight; top += kBlockRows) {
        const RowSpan block{top, std::min(top + kBlockRows, viewHeight)};
        if (AllOrdinary(grids, 0, viewWidth, block))
            ComputeInColumnOrder(light, grids, viewWidth, block);
        else
            ComputeInRowOrder(scene, grids, viewWidth, block);
    }
}

void ComputeLighting(const SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    ColumnWorkers callerAlone(1);
    ComputeLighting(callerAlone, scene, buffers, viewWidth, viewHeight);
}
