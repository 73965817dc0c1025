#pragma once

#include "view_rect.h"
#include "globe.h"
#include "pixel_colour.h"
#include "texel_column.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// The frame step written pixel by pixel over the [column][row] buffers, as
// the frame is defined: the reference that the program's frame (ComposeFrame,
// SkipFrame and CountTurn) must match byte for byte, kept for the tests that
// compare the two and for the benchmarks that time them.

// The colour of pixel (column, row) into scene.PixR, PixG, PixB; false, with
// nothing read or written, for a pixel that shows no globe. A negative texel
// column is wrapped by the day map's width W less one (u = -1 with W = 2048
// becomes 2046) and the wrapped column is kept in texCoords. A draw is taken
// from random exactly when both switches are on.
template <typename Random>
bool LiteralComposePixel(Globe& globe, const PixelGrids& grids, ColumnMajorGrid<TTexCoord>& texCoords, int column,
                         int row, FrameSwitches switches, Random& random)
{
    if (ShowsNoGlobe(grids.SurfacePoints(column, row)))
        return false;
    TTexCoord& texel = texCoords(column, row);
    texel.u = WrappedColumn(texel.u, ColumnPeriod(globe.FormOfTexture.wrapWidth()));
    const Rgb colour = PixelColour(globe.FormOfTexture, texel.u, texel.v, grids.LandLight(column, row),
                                   grids.SeaLight(column, row), switches, [&] { return random.next(); });
    SceneState& scene = globe.scene;
    scene.PixR = colour.red;
    scene.PixG = colour.green;
    scene.PixB = colour.blue;
    return true;
}

// Every pixel of the view image (as far as the buffers reach) that shows the
// globe, row by row from the top, each row left to right, written straight
// into the view image; draws are taken in this order.
inline ViewRect LiteralViewArea(const Globe& globe)
{
    const PixelBuffers& buffers = globe.buffers;
    return WholeView(std::min(globe.viewImage.width(), buffers.columns()),
                     std::min(globe.viewImage.height(), buffers.rows()));
}

template <typename Random>
void LiteralComposeFrame(Globe& globe, FrameSwitches switches, Random& random)
{
    Image32& image = globe.viewImage;
    const ViewRect cut = LiteralViewArea(globe);
    const PixelGrids& grids = std::as_const(globe.buffers).grids();
    ColumnMajorGrid<TTexCoord>& texCoords = globe.buffers.writeTexCoords();
    const SceneState& scene = globe.scene;
    for (int row = cut.top; row <= cut.bottom; ++row) {
        std::uint8_t* bytes = image.row(row);
        for (int column = cut.left; column <= cut.right; ++column) {
            if (!LiteralComposePixel(globe, grids, texCoords, column, row, switches, random))
                continue;
            PutPixel(bytes + Image32::kPixelBytes * column, {scene.PixR, scene.PixG, scene.PixB});
        }
    }
}

// A frame that nobody could see: the same wraps as LiteralComposeFrame, with
// nothing read, written into the view image or drawn.
inline void LiteralSkipFrame(Globe& globe)
{
    const ViewRect cut = LiteralViewArea(globe);
    const PixelGrids& grids = std::as_const(globe.buffers).grids();
    ColumnMajorGrid<TTexCoord>& texCoords = globe.buffers.writeTexCoords();
    const std::int32_t period = ColumnPeriod(globe.FormOfTexture.wrapWidth());
    for (int row = cut.top; row <= cut.bottom; ++row)
        for (int column = cut.left; column <= cut.right; ++column)
            if (!ShowsNoGlobe(grids.SurfacePoints(column, row)))
                texCoords(column, row).u = WrappedColumn(texCoords(column, row).u, period);
}

// u -= 4 for every entry of the view extent (cut to the buffers), column by
// column, on the 32-bit pattern so that the lowest column wraps around.
inline void LiteralRotateTexCoords(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    ColumnMajorGrid<TTexCoord>& texCoords = buffers.writeTexCoords();
    const int columns = std::min(viewWidth, buffers.columns());
    const int rows = std::min(viewHeight, buffers.rows());
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            std::int32_t& u = texCoords(column, row).u;
            u = std::int32_t(std::uint32_t(u) - kTurnColumns);
        }
}
