#pragma once

#include "column_compose.h"
#include "compose_list.h"
#include "frame_composing.h"
#include "frame_kernels.h"
#include "view_rect.h"
#include "frame_shape.h"
#include "globe.h"
#include "globe_columns.h"
#include "globe_host.h"
#include "pixel_colour.h"

#include <cstdint>
#include <optional>
#include <vector>

// The program's frame. It composes the same pixels with the same colours,
// wraps and draws as the frame defined pixel by pixel over the [column][row]
// buffers (LiteralComposeFrame), byte for byte, but reads the globe's pixels
// from the compose list, front to back, and leaves the columns to
// PixelBuffers.

// The reads a frame can make straight from the pictures' bytes, or nothing
// when some texel the list can name lies outside a picture read (a clouds map
// of another size than the day map, rows that the texture pass never makes)
// or the light factors are not the lighting pass's. The frame then reads
// texel by texel through the texture holder, which wraps and clamps, and
// shades as defined.
std::optional<DirectReads> DirectReadsFor(const ComposeList& list, const TFormOfTexture& maps, FrameSwitches switches,
                                          std::uint32_t shift);
// The same for texels whose rows lie within `rows` and, where
// factorsOrdinary, light factors within 0 .. kOrdinaryFactorTop.
struct TexelRowRange {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};
std::optional<DirectReads> DirectReadsFor(const TFormOfTexture& maps, FrameSwitches switches, std::uint32_t shift,
                                          TexelRowRange rows, bool factorsOrdinary);

// The kernel's scratch: the pixels it left in a frame, and each worker's
// column of a frame composed by columns. Whoever composes frame after frame
// keeps it from one to the next, so that a frame allocates nothing.
using LeftPixels = std::vector<LeftPixel>;
struct FrameScratch {
    LeftPixels left;
    std::vector<ColumnComposing> columns;
};

// Every pixel of the list through the kernel, run by run; the pixels that the
// kernel leaves go to `left`, emptied first.
void ComposeListDirect(const ComposeList& list, const DirectReads& reads, Image32& view, FrameKernel kernel,
                       LeftPixels& left);

// The same for a frame composed straight from the columns a pass wrote, by
// what the pass found of their texels.
std::optional<DirectReads> DirectReadsFor(const GlobeColumns& columns, const TFormOfTexture& maps,
                                          FrameSwitches switches, std::uint32_t shift);

// Every globe pixel of the columns through the kernel, each worker with a
// scratch of its own, the pixels the draw decides kept in it.
void ComposeColumnsDirect(const GlobeColumns& columns, const DirectReads& reads, Image32& view, FrameKernel kernel,
                          std::vector<ColumnComposing>& scratch, ColumnWorkers& workers);

// scene.PixR, PixG, PixB: the colour of the list's last pixel, as a frame leaves them.
void KeepLastColour(Globe& globe, const ComposeList& list);

// What the globe's frames are made on now: the view image's extent and the
// day map's width (TFormOfTexture::wrapWidth).
FrameShape FrameShapeOf(const Globe& globe);

// How a frame read its texels: straight from the pictures, from the compose
// list or from the columns a pass wrote; through the texture holder; not at all.
enum class FrameReads { Direct, DirectByColumns, ThroughHolder, Nothing };

// What one frame does with the columns PixelBuffers gives it (composeFrame).
// draws gives the night lights' values: next() in turn, or ahead(i) for the
// draw i places on and skip(n) for n draws at once, as FrameRandom does; left
// is the kernel's scratch.
template <typename Draws>
class FrameComposer {
public:
    FrameComposer(Globe& globe, FrameSwitches switches, Draws& draws, FrameKernel kernel, FrameScratch& scratch)
        : globe_(globe), switches_(switches), draws_(draws), kernel_(kernel), scratch_(scratch)
    {
    }

    std::optional<DirectReads> readsFor(const ComposeList& list, std::uint32_t shift) const
    {
        return DirectReadsFor(list, globe_.FormOfTexture, switches_, shift);
    }

    // Every pixel draws when both switches are on, so pixel k takes draw k.
    void composeDirect(const ComposeList& list, const DirectReads& reads)
    {
        reads_ = FrameReads::Direct;
        ComposeListDirect(list, reads, globe_.viewImage, kernel_, scratch_.left);
        for (const LeftPixel& pixel : scratch_.left) {
            const std::uint32_t k = pixel.index;
            const std::uint32_t column = ShiftedColumn(PackedColumn(list.texels()[k]), reads.shift, reads.period);
            PutPixel(pixel.bytes, colourOf(list, k, std::int32_t(column), [&] { return draws_.ahead(k); }));
        }
        if (switches_.sun && switches_.nightLight)
            draws_.skip(list.size());
    }

    // Straight from the columns a pass wrote, where every pixel can be read
    // so; a pixel takes the draw of its place in compose order.
    bool composeByColumns(const GlobeColumns& columns, std::uint32_t shift, ColumnWorkers& workers)
    {
        const TFormOfTexture& maps = globe_.FormOfTexture;
        const std::optional<DirectReads> reads = DirectReadsFor(columns, maps, switches_, shift);
        if (!reads)
            return false;
        ComposeColumnsDirect(columns, *reads, globe_.viewImage, kernel_, scratch_.columns, workers);
        reads_ = FrameReads::DirectByColumns;
        for (const ColumnComposing& worker : scratch_.columns)
            for (const DrawnPixel& p : worker.drawn) {
                const std::uint32_t k = columns.placeOf(p.column, p.row);
                PutPixel(globe_.viewImage.row(p.row) + Image32::kPixelBytes * p.column,
                         ColourWithDraw(maps, switches_, p, draws_.ahead(k)));
            }
        if (switches_.sun && switches_.nightLight)
            draws_.skip(columns.size());
        return true;
    }

    // Pixel k of the list, at (column, row), read through the texture holder
    // at texel column u, its draw taken in turn.
    void composePixel(const ComposeList& list, std::uint32_t k, int column, int row, std::int32_t u)
    {
        reads_ = FrameReads::ThroughHolder;
        PutPixel(globe_.viewImage.row(row) + Image32::kPixelBytes * column,
                 colourOf(list, k, u, [&] { return draws_.next(); }));
    }

    FrameReads reads() const { return reads_; }

private:
    template <typename Draw>
    Rgb colourOf(const ComposeList& list, std::uint32_t k, std::int32_t u, Draw draw) const
    {
        return PixelColour(globe_.FormOfTexture, u, list.rows()[k], list.landLight()[k], list.seaLight()[k], switches_,
                           draw);
    }

    Globe& globe_;
    FrameSwitches switches_;
    Draws& draws_;
    FrameKernel kernel_;
    FrameScratch& scratch_;
    FrameReads reads_ = FrameReads::Nothing;
};

// One frame of the whole view through `composer` (a FrameComposer, or a
// composer of the same shape), the globe's workers sharing the building of
// the compose list; returns the list it composed, or nothing for an empty
// view image.
template <typename Composer>
const ComposeList* ComposeView(Globe& globe, Composer& composer)
{
    return globe.buffers.composeFrame(FrameShapeOf(globe), composer, globe.workers);
}

// Composes one frame into the view image and says how it read its texels;
// `scratch` is the kernel's.
template <typename Draws>
FrameReads ComposeFrame(Globe& globe, FrameSwitches switches, Draws& draws, FrameKernel kernel, FrameScratch& scratch)
{
    FrameComposer<Draws> composer(globe, switches, draws, kernel, scratch);
    const ComposeList* list = ComposeView(globe, composer);
    if (!list)
        return FrameReads::Nothing;
    KeepLastColour(globe, *list);
    return composer.reads();
}

// The same for a frame on its own, with scratch of its own.
template <typename Draws>
FrameReads ComposeFrame(Globe& globe, FrameSwitches switches, Draws& draws, FrameKernel kernel = BestFrameKernel())
{
    FrameScratch scratch;
    return ComposeFrame(globe, switches, draws, kernel, scratch);
}

// The program's frames, one after the other: the night lights drawn from the
// globe's own generator, the kernel's scratch kept from frame to frame. What
// a run composes unless it is given another FrameComposing.
class ProgramFrames {
public:
    explicit ProgramFrames(FrameKernel kernel = BestFrameKernel()) : kernel_(kernel) {}

    FrameReads operator()(Globe& globe, FrameSwitches switches)
    {
        return ComposeFrame(globe, switches, globe.random, kernel_, scratch_);
    }

private:
    FrameKernel kernel_;
    FrameScratch scratch_;
};

// One frame as a run shows it: the switches from the host's panel, read
// once, composed by `frames`.
void ComposeFrame(Globe& globe, GlobeHost& host, FrameComposing& frames);
// The same composed as the program composes it (ProgramFrames).
void ComposeFrame(Globe& globe, GlobeHost& host);

// A frame left out because nobody could see it: nothing is composed and no
// draw taken, but the next frame composed is the one it would have been.
void SkipFrame(Globe& globe);

// The frame loop's turn of the globe by kTurnColumns, over the view image's
// extent: counted, not written.
void CountTurn(Globe& globe);
