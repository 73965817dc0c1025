#include "tex_coords.h"

#include "extended_math.h"
#include "globe_error.h"
#include "view_area.h"

#include <cmath>
#include <string>

namespace {

constexpr std::int32_t kNoTexel = -5000;
constexpr long double kOneOverPi = 1.0L / kPi;

// Longitude from +x toward +y: in -pi/2..pi/2 for x > 0 and pi/2..3pi/2 for
// x < 0 (never shifted by 2 pi). The column is the fraction lon / 2pi of the
// width, truncated toward zero, so (-2pi/W, 2pi/W) all give column 0; a
// negative column wraps to W + u - 1, so -1 gives W - 2 and column W - 1 is
// never produced. W = 1000: lon -0.3 gives -47, then 952; lon 2.5 gives 397.
std::int32_t TexelColumn(double x, double y, int mapWidth)
{
    double lon = static_cast<double>(std::atan(static_cast<long double>(y) / x));
    if (x < 0.0)
        lon = static_cast<double>(lon + kPi);
    const std::int32_t u = static_cast<std::int32_t>(mapWidth * static_cast<long double>(lon) * 0.5L * kOneOverPi);
    return u < 0 ? mapWidth + u - 1 : u;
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

void CheckMapSize(int mapWidth, int mapHeight)
{
    if (mapWidth < 1 || mapHeight < 1)
        throw GlobeError("The day map of " + std::to_string(mapWidth) + " x " + std::to_string(mapHeight) +
                         " pixels has no texel to show");
}

} // namespace

TTexCoord TexCoordAt(const TPoint3D& s, int mapWidth, int mapHeight)
{
    if (s.x == 0.0)
        return {kNoTexel, kNoTexel};
    return {TexelColumn(s.x, s.y, mapWidth), TexelRow(s.z, mapHeight)};
}

void ComputeTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight, int mapWidth, int mapHeight)
{
    CheckMapSize(mapWidth, mapHeight);
    ForEachPixel(viewWidth, viewHeight, [&](int column, int row) {
        buffers.TexCoords(column, row) = TexCoordAt(buffers.SurfacePoints(column, row), mapWidth, mapHeight);
    });
}
