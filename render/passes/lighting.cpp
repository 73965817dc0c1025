#include "lighting.h"

#include "row_bands.h"
#include "texel_column.h"
#include "view_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kNoGlobe = 1000.0f;

// Rows taken together: a band of points fits in the second-level cache, so it
// is read from memory once, for both its test and its factors.
constexpr int kBandRows = 16;

struct Band {
    int top = 0;    // first row
    int bottom = 0; // one past the last row
};

bool AllOrdinary(const PixelGrids& grids, int viewWidth, Band band)
{
    bool ordinary = true;
    for (int column = 0; column < viewWidth; ++column) {
        const TPoint3D* points = grids.SurfacePoints.column(column);
        for (int row = band.top; row < band.bottom; ++row)
            ordinary &= IsOrdinary(points[row]);
    }
    return ordinary;
}

void Store(PixelGrids& grids, int column, int row, LightFactors factors)
{
    grids.LandLight(column, row) = factors.land;
    grids.SeaLight(column, row) = factors.sea;
}

// The pass as defined, over a band: rows from the top, each left to right. A
// failure ends it at the failing pixel, with the pixels before it written.
void ComputeInRowOrder(const SceneState& scene, PixelGrids& grids, int viewWidth, Band band)
{
    for (int row = band.top; row < band.bottom; ++row)
        for (int column = 0; column < viewWidth; ++column)
            Store(grids, column, row, LightFactorsAt(grids.SurfacePoints(column, row), scene.SunDir));
}

// The factors of a surface point with which nothing can fail: CosAngle's
// arithmetic, with the sun's length found once.
class OrdinaryLight {
public:
    explicit OrdinaryLight(const TPoint3D& sunDir)
        : sun_(sunDir), sunLength_(Norm(sunDir)), floor_(LightFactorsForCosine(0.1))
    {
    }

    LightFactors at(const TPoint3D& point) const
    {
        constexpr double kSurelyBelowFloor = 0.1 - 1e-9;
        if (IsMissMark(point))
            return {kNoGlobe, kNoGlobe};
        // Within 1e-15 of the cosine: well below the floor, the floor it is.
        const double rough = (point.x * sun_.x + point.y * sun_.y + point.z * sun_.z) /
                             (std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z) * sunLength_);
        if (rough < kSurelyBelowFloor)
            return floor_;
        const double length = Norm(point);
        const bool measurable = !(length < kShortestLength) && !(sunLength_ < kShortestLength);
        const double c = measurable ? double(Dot(point, sun_) / static_cast<long double>(length) / sunLength_) : 0.0;
        return c <= 0.1 ? floor_ : QuickLightFactorsForCosine(c);
    }

private:
    TPoint3D sun_;
    double sunLength_;
    LightFactors floor_;
};

// A band of ordinary points column by column, the order in which the buffers lie.
void ComputeInColumnOrder(const OrdinaryLight& light, PixelGrids& grids, int viewWidth, Band band)
{
    for (int column = 0; column < viewWidth; ++column) {
        const TPoint3D* points = grids.SurfacePoints.column(column);
        float* land = grids.LandLight.column(column);
        float* sea = grids.SeaLight.column(column);
        for (int row = band.top; row < band.bottom; ++row) {
            const LightFactors factors = light.at(points[row]);
            land[row] = factors.land;
            sea[row] = factors.sea;
        }
    }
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

// Where every point is ordinary nothing can fail: bands of rows side by side,
// each in blocks of kBandRows rows column by column. Otherwise block by block
// from the top, a block with a point that could make the arithmetic fail in
// the defined order, so that a failure leaves written exactly the pixels
// before it.
void ComputeLighting(const SceneState& scene, PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    CheckViewSize(viewWidth, viewHeight);
    PixelGrids& grids = buffers.writeGrids();
    if (!IsOrdinary(scene.SunDir)) {
        ComputeInRowOrder(scene, grids, viewWidth, {0, viewHeight});
        return;
    }
    const OrdinaryLight light(scene.SunDir);
    std::vector<char> bandOrdinary(std::size_t(RowBandCount(viewHeight)));
    ForEachRowBand(viewHeight, [&](int band, int top, int bottom) {
        bandOrdinary[std::size_t(band)] = AllOrdinary(grids, viewWidth, {top, bottom});
    });
    if (std::all_of(bandOrdinary.begin(), bandOrdinary.end(), [](char ordinary) { return ordinary != 0; })) {
        ForEachRowBand(viewHeight, [&](int, int top, int bottom) {
            for (int blockTop = top; blockTop < bottom; blockTop += kBandRows)
                ComputeInColumnOrder(light, grids, viewWidth, {blockTop, std::min(blockTop + kBandRows, bottom)});
        });
        return;
    }
    for (int top = 0; top < viewHeight; top += kBandRows) {
        const Band band{top, std::min(top + kBandRows, viewHeight)};
        if (AllOrdinary(grids, viewWidth, band))
            ComputeInColumnOrder(light, grids, viewWidth, band);
        else
            ComputeInRowOrder(scene, grids, viewWidth, band);
    }
}
