/*
 * Lays white over a day map texel by texel, each weighted by an opacity read from a grid that is
 * computed once before the loop.
 */
#include "cloud_map.h"

#include "cloud_opacity_grid.h"

namespace {

// Blends a channel toward white: 100 under opacity 0.5 gives 178 (177.5 rounded).
std::uint8_t towardWhite(std::uint8_t channel, double opacity)
{
    return std::uint8_t(channel + (255 - channel) * opacity + 0.5);
}

} // namespace

Image24 AddClouds(const Image24& dayMap, const CloudField& clouds)
{
    // The grid's constructor throws GlobeError if either side is odd or below 4, so such a map
    // fails before any blending.
    const CloudOpacityGrid opacity(clouds, dayMap.width(), dayMap.height());
    Image24 cloudy(dayMap.width(), dayMap.height());
    for (int r = 0; r < dayMap.height(); ++r) {
        const std::uint8_t* in = dayMap.row(r);
        std::uint8_t* out = cloudy.row(r);
        for (int c = 0; c < dayMap.width(); ++c) {
            const double cover = opacity.at(c, r);
            for (int k = c * 3; k < c * 3 + 3; ++k)
                out[k] = towardWhite(in[k], cover);
        }
    }
    return cloudy;
}
