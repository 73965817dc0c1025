#include "sun_shading.h"

namespace {

// 0 below 0, 255 above 255, else truncated toward zero.
std::uint8_t ClampToByte(float value)
{
    if (value < 0.0f)
        return 0;
    if (value > 255.0f)
        return 255;
    return std::uint8_t(value);
}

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

float LightFactor(Rgb texel, float landLight, float seaLight)
{
    if (texel.red > texel.blue || texel.green > texel.blue)
        return landLight;
    return seaLight;
}

Rgb ShadedToBytes(float red, float green, float blue)
{
    if (red > 255.0f)
        return {255, 255, 255};
    if (blue > 255.0f)
        return {SkyChannel(blue, 188), SkyChannel(blue, 60), 255};
    return {ClampToByte(red), ClampToByte(green), ClampToByte(blue)};
}

Rgb ShadeTexel(Rgb texel, float landLight, float seaLight)
{
    const float factor = LightFactor(texel, landLight, seaLight);
    return ShadedToBytes(float(texel.red) * factor, float(texel.green) * factor, float(texel.blue) * factor);
}

float NightThreshold(double draw)
{
    return float((static_cast<long double>(draw) - 0.5L) * 0.05L + 0.1L);
}

bool NightLightShows(Rgb lights, float landLight, float threshold)
{
    return lights.red > 30 && landLight < threshold;
}
