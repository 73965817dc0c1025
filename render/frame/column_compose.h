#pragma once

#include "frame_kernels.h"
#include "pixel_colour.h"
#include "pixel_image.h"
#include "texture_holder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// Composing the view a column at a time, as a still and the frame right
// after a pass do: a column's globe pixels go through the frame kernels one
// after the other into scratch, and from there into their rows of the view.

// A globe pixel whose colour depends on its draw, kept until its place in
// compose order (rows from the top, each left to right) is known.
struct DrawnPixel {
    int column = 0;
    int row = 0;
    std::int32_t u = 0; // the column read, turn made
    std::int32_t v = 0;
    float land = 0.0f;
    float sea = 0.0f;
};

// One worker's scratch, one view column tall: a column's packed texels as
// the kernels read them, the colours they give (for `columns` columns side
// by side, each one column tall), and what they leave.
struct ColumnComposing {
    std::vector<std::uint32_t> packed;
    std::vector<std::uint32_t> colours;
    std::vector<LeftPixel> left;
    std::vector<DrawnPixel> drawn;

    // Room for `columns` columns `height` pixels tall, nothing drawn kept.
    void fit(int height, int columns = 1)
    {
        packed.resize(std::max(packed.size(), std::size_t(height)));
        colours.resize(std::max(colours.size(), std::size_t(height) * std::size_t(columns)));
        drawn.clear();
    }
};

// The kernel over pixels.size pixels of view column `column` into out (pixel
// i at out[i], which lies at row rowOf(i)); the pixels whose colour the draw
// decides go to scratch.drawn, their column read with the reads' shift.
template <typename RowOf>
void ComposeColumnInto(FrameKernel kernel, const KernelPixels& pixels, const DirectReads& reads, int column,
                       RowOf rowOf, std::uint32_t* out, ColumnComposing& scratch)
{
    scratch.left.clear();
    ComposeDirect(kernel, pixels, 0, pixels.size, out, reads, scratch.left);
    for (const LeftPixel& left : scratch.left) {
        const std::uint32_t k = left.index;
        const std::uint32_t read = ShiftedColumn(PackedColumn(pixels.texels[k]), reads.shift, reads.period);
        scratch.drawn.push_back({column, rowOf(k), std::int32_t(read), std::int32_t(PackedRow(pixels.texels[k])),
                                 pixels.land[k], pixels.sea[k]});
    }
}

// The same straight into the view, pixel i at row rowOf(i).
template <typename RowOf>
void ComposeColumnDirect(FrameKernel kernel, const KernelPixels& pixels, const DirectReads& reads, Image32& view,
                         int column, RowOf rowOf, ColumnComposing& scratch)
{
    ComposeColumnInto(kernel, pixels, reads, column, rowOf, scratch.colours.data(), scratch);
    std::uint8_t* const columnBytes = view.row(0) + Image32::kPixelBytes * column;
    const std::size_t stride = std::size_t(view.bytesPerLine());
    for (std::uint32_t i = 0; i < pixels.size; ++i)
        std::memcpy(columnBytes + stride * std::size_t(rowOf(i)), &scratch.colours[i], sizeof(std::uint32_t));
}

// A drawn pixel's colour for the draw it takes.
inline Rgb ColourWithDraw(const TFormOfTexture& maps, FrameSwitches switches, const DrawnPixel& p, double draw)
{
    return PixelColour(maps, p.u, p.v, p.land, p.sea, switches, [draw] { return draw; });
}
