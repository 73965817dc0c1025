#pragma once

#include "frame_region.h"
#include "globe.h"
#include "pixel_colour.h"
#include "texel_column.h"

#include <algorithm>
#include <cstdint>

// The frame step written pixel by pixel over the [column][row] buffers, as
// the frame is defined: the reference that the program's frame (ComposeFrame
// and RotateTexCoords) must match byte for byte, kept for the tests that
// compare the two and for the benchmarks that time them.

// The colour of pixel (column, row) into scene.PixR, PixG, PixB; false, with
// nothing read or written, for a pixel that shows no globe. A negative texel
// column is wrapped by the day map's width W less one (u = -1 with W = 2048
// becomes 2046) and the wrapped column is kept in TexCoords. A draw is taken
// from random exactly when both switches are on.
template <typename Random>
bool LiteralComposePixel(Globe& globe, PixelGrids& grids, int column, int row, FrameSwitches switches,
                         Random& random)
{
    if (grids.SurfacePoints(column, row).x == 0.0)
        return false;
    TTexCoord& texel = grids.TexCoords(column, row);
    texel.u = WrappedColumn(texel.u, globe.FormOfTexture.ImageTextura.width() - 1);
    const Rgb colour = PixelColour(globe.FormOfTexture, texel.u, texel.v, grids.LandLight(column, row),
                                   grids.SeaLight(column, row), switches, [&] { return random.next(); });
    SceneState& scene = globe.scene;
    scene.PixR = colour.red;
    scene.PixG = colour.green;
    scene.PixB = colour.blue;
    return true;
}

// Every pixel of the region (cut to the view image) that shows the globe, row
// by row from the top, each row left to right, written straight into the view
// image; draws are taken in this order.
template <typename Random>
void LiteralComposeFrame(Globe& globe, FrameSwitches switches, Random& random)
{
    Image32& image = globe.viewImage;
    const RegionCut cut = CutRegion(image.width(), image.height());
    globe.frames.flush(globe.buffers);
    PixelGrids& grids = globe.buffers.grids();
    const SceneState& scene = globe.scene;
    for (int row = cut.top; row <= cut.bottom; ++row) {
        std::uint8_t* bytes = image.row(row);
        for (int column = cut.left; column <= cut.right; ++column) {
            if (!LiteralComposePixel(globe, grids, column, row, switches, random))
                continue;
            PutPixel(bytes + Image32::kPixelBytes * column, {scene.PixR, scene.PixG, scene.PixB});
        }
    }
}

// u -= 4 for every entry of the view extent (cut to the buffers), column by
// column, on the 32-bit pattern so that the lowest column wraps around.
inline void LiteralRotateTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    PixelGrids& grids = buffers.grids();
    const int columns = std::min(viewWidth, kMaxColumns);
    const int rows = std::min(viewHeight, kMaxRows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            std::int32_t& u = grids.TexCoords(column, row).u;
            u = std::int32_t(std::uint32_t(u) - kTurnColumns);
        }
}
