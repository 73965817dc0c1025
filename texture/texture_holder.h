#pragma once

#include "image24.h"

#include <cstdint>

// The pictures the renderer reads: the day map twice (ImageTextura for its width,
// ImageHelp for sampling) and the night lights. Never shown.
class TFormOfTexture {
public:
    Image24 ImageTextura;
    Image24 ImageHelp;
    Image24 ImageLights;

    // The texel (u, v) of ImageHelp as red, green, blue. A column outside the
    // picture is wrapped into it, a row clamped, so no read leaves the picture.
    void GetDayTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const;
    // The same for ImageLights.
    void GetLightsTexel(int u, int v, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) const;
};
