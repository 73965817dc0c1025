#include "sun_shading.h"

namespace {

// 255 - (255 / blue) * weight in extended precision, truncated: the weight 188
// fades red and 60 fades green, so blue just above 255 gives about (67, 195)
// and blue 510 gives 255 - 94 = 161 and 255 - 30 = 225. (For every blue the
// shading can reach, up to 255 x 15.75, double precision gives the same bytes.)
std::uint8_t SkyChannel(float blue, int weight)
{
    const long double value = 255.0L - (255.0L / static_cast<long double>(blue)) * weight;
    return std::uint8_t(value);
}

} // namespace

Rgb SkyBlue(float blue) { return {SkyChannel(blue, 188), SkyChannel(blue, 60), 255}; }
