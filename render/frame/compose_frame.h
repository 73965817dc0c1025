#pragma once

#include "compose_list.h"
#include "frame_kernels.h"
#include "frame_region.h"
#include "globe.h"
#include "globe_host.h"
#include "pixel_colour.h"
#include "texel_column.h"

#include <cstdint>
#include <optional>
#include <vector>

// The program's frame. It composes the same pixels with the same colours,
// wraps and draws as the frame defined pixel by pixel over the [column][row]
// buffers (LiteralComposeFrame), byte for byte, but reads the globe's pixels
// from the compose list of the buffers, front to back.

// The reads a frame can make straight from the pictures' bytes, or nothing
// when some texel the list can name lies outside a picture read (a clouds map
// of another size than ImageTextura, maps narrower than kTurnColumns + 1 texels, columns
// that the texture pass never makes) or the light factors are not the
// lighting pass's. The frame then reads texel by texel through the texture
// holder, which wraps and clamps, and shades as defined.
std::optional<DirectReads> DirectReadsFor(const ComposeList& list, const TFormOfTexture& maps, FrameSwitches switches,
                                          std::uint32_t shift);

// Every pixel of the list through the kernel, run by run; returns the pixels
// that the kernel left.
const std::vector<LeftPixel>& ComposeListDirect(ComposeList& list, const DirectReads& reads, Image32& view,
                                                FrameKernel kernel);

// scene.PixR, PixG, PixB: the colour of the list's last pixel, as a frame leaves them.
void KeepLastColour(Globe& globe, const ComposeList& list);

// Every pixel of the list, texel by texel through the texture holder, with its
// draw taken in turn.
template <typename Draws>
void ComposeListThroughHolder(Globe& globe, ComposeList& list, std::uint32_t offset, FrameSwitches switches,
                              Draws& draws)
{
    const TFormOfTexture& maps = globe.FormOfTexture;
    const std::uint32_t wrap = std::uint32_t(maps.ImageTextura.width()) - 1u;
    for (const ComposeRun& run : list.runs) {
        std::uint8_t* out = globe.viewImage.row(run.row) + Image32::kPixelBytes * run.firstColumn;
        for (std::uint32_t k = run.first; k < run.first + run.count; ++k, out += Image32::kPixelBytes) {
            const std::uint32_t wrapped = ColumnWrap(list.u[k] + offset, wrap);
            list.u[k] += wrapped;
            const std::uint32_t u = list.u[k] + offset;
            PutPixel(out, PixelColour(maps, std::int32_t(u), list.v[k], list.land[k], list.sea[k], switches,
                                      [&] { return draws.next(); }));
        }
    }
}

// Composes one frame into the view image. draws gives the night lights'
// values: next() in turn, or ahead(i) for the draw i places on and skip(n)
// for n draws at once, as FrameRandom does.
template <typename Draws>
void ComposeFrame(Globe& globe, FrameSwitches switches, Draws& draws, FrameKernel kernel = BestFrameKernel())
{
    const RegionCut cut = CutRegion(globe.viewImage.width(), globe.viewImage.height());
    if (cut.empty())
        return;
    const TFormOfTexture& maps = globe.FormOfTexture;
    FrameCache& frames = globe.frames;
    ComposeList& list = frames.composeList(globe.buffers, cut, maps.ImageTextura.width());
    if (const std::optional<DirectReads> reads = DirectReadsFor(list, maps, switches, frames.columnShift())) {
        // Every pixel draws when both switches are on, so pixel k takes draw k.
        for (const LeftPixel& pixel : ComposeListDirect(list, *reads, globe.viewImage, kernel)) {
            const std::uint32_t k = pixel.index;
            const std::uint32_t column = ShiftedColumn(PackedColumn(list.texels[k]), reads->shift, reads->wrap);
            PutPixel(pixel.bytes, PixelColour(maps, std::int32_t(column), list.v[k], list.land[k], list.sea[k],
                                              switches, [&] { return draws.ahead(k); }));
        }
        if (switches.sun && switches.nightLight)
            draws.skip(list.size());
        frames.deferWraps();
    } else {
        ComposeList& withColumns = frames.composeListWithColumns(globe.buffers, cut, maps.ImageTextura.width());
        ComposeListThroughHolder(globe, withColumns, frames.columnOffset(), switches, draws);
    }
    KeepLastColour(globe, list);
}

// One frame as the program composes it: the switches from the host's check
// boxes, the draws from the globe's own generator.
void ComposeFrame(Globe& globe, GlobeHost& host);

// A frame left out because nobody could see it: nothing is composed and no
// draw taken, but the next frame composed is the one it would have been.
void SkipFrame(Globe& globe);
