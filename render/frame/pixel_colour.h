#pragma once

#include "sun_shading.h"
#include "texture_holder.h"

// The two check boxes a frame depends on, read once at the start of the frame
// (no window event runs while a frame is composed).
struct FrameSwitches {
    bool sun = false;
    bool nightLight = false;
};

// The colour of a globe pixel whose texel is (u, v): the day texel, shaded by
// the pixel's light factor when the sun is on, replaced by the night-lights
// texel where the night light shows. draw() is called exactly when both
// switches are on, after both texels are read. The light factors are taken by
// reference and read only when the sun is on.
template <typename Draw>
Rgb PixelColour(const TFormOfTexture& maps, int u, int v, const float& landLight, const float& seaLight,
                FrameSwitches switches, Draw draw)
{
    Rgb day;
    maps.GetDayTexel(u, v, day.red, day.green, day.blue);
    if (!switches.sun)
        return day;
    const Rgb shaded = ShadeTexel(day, landLight, seaLight);
    if (!switches.nightLight)
        return shaded;
    Rgb lights;
    maps.GetLightsTexel(u, v, lights.red, lights.green, lights.blue);
    return NightLightShows(lights, landLight, NightThreshold(draw())) ? lights : shaded;
}

// Writes a colour into a pixel of a picture: blue, green, red (a four-byte
// pixel keeps its last byte).
inline void PutPixel(std::uint8_t* pixel, Rgb colour)
{
    pixel[0] = colour.blue;
    pixel[1] = colour.green;
    pixel[2] = colour.red;
}
