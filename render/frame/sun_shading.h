#pragma once

#include "bright_texels.h"

#include <cstdint>

// A colour handed between routines, in the order red, green, blue.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// A texel whose blue is at least its red and at least its green (ties included,
// so greys count) is sea and takes the sea factor with its sun glint; any other
// texel is land. (10, 10, 10) and (20, 10, 20) are sea; (10, 20, 15) and
// (21, 10, 20) are land.
inline float LightFactor(Rgb texel, float landLight, float seaLight)
{
    if (texel.red > texel.blue || texel.green > texel.blue)
        return landLight;
    return seaLight;
}

// 0 below 0, 255 above 255, else truncated toward zero.
inline std::uint8_t ClampToByte(float value)
{
    if (value < 0.0f)
        return 0;
    if (value > 255.0f)
        return 255;
    return std::uint8_t(value);
}

// The sky-blue colour for a shaded blue above 255: red and green fade toward
// white as blue grows (blue 510 gives (161, 225, 255)).
Rgb SkyBlue(float blue);

// Turns shaded channels into bytes. Red above 255 burns the pixel white; else
// blue above 255 turns it toward a bright sky blue that whitens as blue grows;
// else each channel is cut to 0..255 and truncated (254.9 gives 254). "Above"
// is strict: exactly 255 stays 255.
inline Rgb ShadedToBytes(float red, float green, float blue)
{
    if (red > 255.0f)
        return {255, 255, 255};
    if (blue > 255.0f)
        return SkyBlue(blue);
    return {ClampToByte(red), ClampToByte(green), ClampToByte(blue)};
}

// Sun shading of one texel: each channel times the texel's light factor, as a
// single-precision product, then ShadedToBytes.
inline Rgb ShadeTexel(Rgb texel, float landLight, float seaLight)
{
    const float factor = LightFactor(texel, landLight, seaLight);
    return ShadedToBytes(float(texel.red) * factor, float(texel.green) * factor, float(texel.blue) * factor);
}

// The night-light threshold for a draw in [0, 1): (draw - 0.5) * 0.05 + 0.1 in
// extended precision, stored in single precision, so it lies between 0.075
// (draw 0) and just below 0.125. It never falls as the draw grows.
inline float NightThreshold(double draw)
{
    return float((static_cast<long double>(draw) - 0.5L) * 0.05L + 0.1L);
}

inline bool LightsTexelBright(Rgb lights) { return lights.red > kBrightLightsRed; }

// Whether the lights texel replaces the shaded colour: only a bright lights
// texel, only where the land factor is below the threshold. The land factor
// decides for sea texels too.
inline bool NightLightShows(Rgb lights, float landLight, float threshold)
{
    return LightsTexelBright(lights) && landLight < threshold;
}
