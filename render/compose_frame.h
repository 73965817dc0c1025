#pragma once

#include "globe.h"
#include "globe_host.h"
#include "sun_shading.h"

#include <algorithm>
#include <cstdint>

// The part of the view image that frames are drawn into: rows 130 to 720 and
// columns 50 to 650, both ends included (591 rows of 601 pixels). It does not
// follow the 2-D window: a globe part outside it keeps the background.
inline constexpr int kRegionTop = 130;
inline constexpr int kRegionBottom = 720;
inline constexpr int kRegionLeft = 50;
inline constexpr int kRegionRight = 650;

// The two check boxes a frame depends on, read once at the start of the frame
// (no window event runs while a frame is composed).
struct FrameSwitches {
    bool sun = false;
    bool nightLight = false;
};

// The colour of pixel (column, row) into scene.PixR, PixG, PixB; false, with
// nothing read or written, for a pixel that shows no globe. A negative texel
// column is wrapped by the day map's width W less one (u = -1 with W = 2048
// becomes 2046) and the wrapped column is kept in TexCoords. A draw is taken
// from random exactly when both switches are on.
template <typename Random>
bool ComposePixel(Globe& globe, int column, int row, FrameSwitches switches, Random& random)
{
    PixelBuffers& buffers = globe.buffers;
    if (buffers.SurfacePoints(column, row).x == 0.0)
        return false;
    TTexCoord& texel = buffers.TexCoords(column, row);
    if (texel.u < 0)
        texel.u += globe.FormOfTexture.ImageTextura.width() - 1;

    SceneState& scene = globe.scene;
    globe.FormOfTexture.GetDayTexel(texel.u, texel.v, scene.PixR, scene.PixG, scene.PixB);
    if (!switches.sun)
        return true;

    const float landLight = buffers.LandLight(column, row);
    Rgb colour = ShadeTexel({scene.PixR, scene.PixG, scene.PixB}, landLight, buffers.SeaLight(column, row));
    if (switches.nightLight) {
        Rgb lights;
        globe.FormOfTexture.GetLightsTexel(texel.u, texel.v, lights.red, lights.green, lights.blue);
        if (NightLightShows(lights, landLight, NightThreshold(random.next())))
            colour = lights;
    }
    scene.PixR = colour.red;
    scene.PixG = colour.green;
    scene.PixB = colour.blue;
    return true;
}

// Composes one frame: every pixel of the region that shows the globe, row by
// row from the top, each row left to right, written straight into the view
// image. The region is cut to the view image, so a smaller image is never
// written past. random is any object whose next() gives a double in [0, 1);
// draws are taken in this pixel order.
template <typename Random>
void ComposeFrame(Globe& globe, FrameSwitches switches, Random& random)
{
    Image24& image = globe.viewImage;
    const int lastRow = std::min(kRegionBottom, image.height() - 1);
    const int lastColumn = std::min(kRegionRight, image.width() - 1);
    const SceneState& scene = globe.scene;
    for (int row = kRegionTop; row <= lastRow; ++row) {
        std::uint8_t* bytes = image.row(row);
        for (int column = kRegionLeft; column <= lastColumn; ++column) {
            if (!ComposePixel(globe, column, row, switches, random))
                continue;
            std::uint8_t* pixel = bytes + 3 * column;
            pixel[0] = scene.PixB;
            pixel[1] = scene.PixG;
            pixel[2] = scene.PixR;
        }
    }
}

// One frame as the program composes it: the switches from the host's check
// boxes, the draws from the globe's own generator.
void ComposeFrame(Globe& globe, GlobeHost& host);
