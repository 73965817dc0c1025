#include "tex_coords.h"

#include "column_chunks.h"
#include "extended_math.h"
#include "globe_error.h"
#include "size_text.h"
#include "sure_rounding.h"
#include "texel_column.h"
#include "texel_finder.h"
#include "view_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr long double kOneOverPi = 1.0L / kPi;

// How far the double-precision column and row fractions below may lie from
// the extended ones, per texel of the map's size: the longitude and latitude
// come within a few units of their last place (at most 3 pi 2^-52), the
// scaling adds a few more. The bound leaves a wide margin.
const double kFractionErrorPerTexel = std::ldexp(1.0, -40);

// Longitude from +x toward +y: in -pi/2..pi/2 for x > 0 and pi/2..3pi/2 for
// x < 0 (never shifted by 2 pi). The column is the fraction lon / 2pi of the
// width, truncated toward zero, so (-2pi/W, 2pi/W) all give column 0; a
// negative column wraps to W + u - 1, so -1 gives W - 2 and column W - 1 is
// never produced. W = 1000: lon -0.3 gives -47, then 952; lon 2.5 gives 397.
std::int32_t UnwrappedColumn(double x, double y, int mapWidth)
{
    double lon = static_cast<double>(std::atan(static_cast<long double>(y) / x));
    if (x < 0.0)
        lon = static_cast<double>(lon + kPi);
    return static_cast<std::int32_t>(mapWidth * static_cast<long double>(lon) * 0.5L * kOneOverPi);
}

// Latitude arcsin z, as arctan(z / sqrt(1 - z^2)); the row is the fraction
// (pi/2 - lat) / pi of the height, truncated: H = 500, lat pi/6 gives 166. At
// a pole (|z| = 1, or above it by rounding) the latitude is +-pi/2, whose rows
// are the first and the last.
std::int32_t TexelRow(double z, int mapHeight)
{
    if (z >= 1.0)
        return 0;
    if (z <= -1.0)
        return mapHeight - 1;
    const long double sz = z;
    const double lat = static_cast<double>(std::atan(sz / std::sqrt(1.0L - sz * sz)));
    return static_cast<std::int32_t>((kPi / 2 - lat) * mapHeight * kOneOverPi);
}

} // namespace

void CheckMapSize(int mapWidth, int mapHeight)
{
    if (!MapHasTexels(mapWidth, mapHeight))
        throw GlobeError("The day map of " + SizeText(mapWidth, mapHeight) + " pixels has no texel to show");
}

bool MapHasTexels(int mapWidth, int mapHeight) { return mapWidth >= 1 && mapHeight >= 1; }

// The same column and row in double precision where that is sure to truncate
// alike (atan of the quotient is the longitude, arcsin the latitude).
std::int32_t QuickUnwrappedColumn(double x, double y, int mapWidth)
{
    double lon = std::atan(y / x);
    if (x < 0.0)
        lon += std::numbers::pi;
    const double fraction = mapWidth * lon * (0.5 / std::numbers::pi);
    if (const std::optional<std::int32_t> u = SureTruncation(fraction, (mapWidth + 1) * kFractionErrorPerTexel))
        return *u;
    return UnwrappedColumn(x, y, mapWidth);
}

std::int32_t QuickTexelRow(double z, int mapHeight)
{
    if (!(std::fabs(z) < kLatitudeDefinedZ))
        return TexelRow(z, mapHeight);
    const double fraction = (std::numbers::pi / 2 - std::asin(z)) * mapHeight * (1.0 / std::numbers::pi);
    if (const std::optional<std::int32_t> v = SureTruncation(fraction, (mapHeight + 1) * kFractionErrorPerTexel))
        return *v;
    return TexelRow(z, mapHeight);
}

TTexCoord TexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight)
{
    if (ShowsNoGlobe(s))
        return {kNoTexel, kNoTexel};
    return {WrappedColumn(UnwrappedColumn(s.x, s.y, mapWidth), ColumnPeriod(mapWidth)), TexelRow(s.z, mapHeight)};
}

TTexCoord QuickTexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight)
{
    if (ShowsNoGlobe(s))
        return {kNoTexel, kNoTexel};
    return {WrappedColumn(QuickUnwrappedColumn(s.x, s.y, mapWidth), ColumnPeriod(mapWidth)),
            QuickTexelRow(s.z, mapHeight)};
}

void FillMissTexCoords(TTexCoord* texels, RowSpan rows)
{
    std::fill(texels + rows.top, texels + rows.bottom, TTexCoord{kNoTexel, kNoTexel});
}

// Nothing in the pass can fail once the sizes are checked, so it goes column
// by column, the order in which the buffers lie, in chunks over the cores.
void ComputeTexCoords(ColumnWorkers& workers, PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth,
                      int mapHeight)
{
    CheckMapSize(mapWidth, mapHeight);
    CheckViewSize(viewWidth, viewHeight);
    buffers.fitView(viewWidth, viewHeight);
    const PixelGrids& grids = std::as_const(buffers).grids();
    ColumnMajorGrid<TTexCoord>& texCoords = buffers.writeTexCoords();
    const TexelFinder finder(mapWidth, mapHeight);
    ForEachColumnChunk(workers, viewWidth, [&](int, int first, int end) {
        for (int column = first; column < end; ++column)
            finder.fillColumn(grids.SurfacePoints.column(column), texCoords.column(column), {0, viewHeight});
    });
}

void ComputeTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth, int mapHeight)
{
    ColumnWorkers callerAlone(1);
    ComputeTexCoords(callerAlone, buffers, viewWidth, viewHeight, mapWidth, mapHeight);
}
