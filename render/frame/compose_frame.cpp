#include "compose_frame.h"

#include "column_chunks.h"
#include "texel_column.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whether every texel (u, v) with u from 0 to wrapWidth - 2 and v from the
// list's lowest row to its highest lies inside the picture, with the byte
// after it in the same row (the kernels read four bytes a texel), and
// every byte offset fits the kernel's 32-bit offsets.
bool Covers(const Image24& picture, TexelRowRange rows, int wrapWidth)
{
    const std::uint64_t bytes = std::uint64_t(picture.height()) * std::uint64_t(picture.bytesPerLine());
    return wrapWidth <= picture.width() && rows.lowest >= 0 && rows.highest < picture.height() &&
           bytes <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
}

} // namespace

std::optional<DirectReads> DirectReadsFor(const ComposeList& list, const TFormOfTexture& maps, FrameSwitches switches,
                                          std::uint32_t shift)
{
    return DirectReadsFor(maps, switches, shift, {list.lowestRow(), list.highestRow()}, list.factorsOrdinary());
}

std::optional<DirectReads> DirectReadsFor(const TFormOfTexture& maps, FrameSwitches switches, std::uint32_t shift,
                                          TexelRowRange rows, bool factorsOrdinary)
{
    // Every column read lies within 0 .. wrapWidth - 2, the one the packed
    // column shifted names (PixelBuffers offers packed texels only then).
    const int wrapWidth = maps.wrapWidth();
    if (switches.sun && !factorsOrdinary)
        return std::nullopt;
    const bool lightsRead = switches.sun && switches.nightLight;
    if (!Covers(maps.ImageHelp, rows, wrapWidth) || (lightsRead && !Covers(maps.ImageLights(), rows, wrapWidth)))
        return std::nullopt;
    // The kernels read a texel of either map at the same byte offset.
    if (lightsRead && maps.ImageLights().bytesPerLine() != maps.ImageHelp.bytesPerLine())
        return std::nullopt;
    DirectReads reads;
    reads.day = maps.ImageHelp.bits();
    reads.dayStride = std::size_t(maps.ImageHelp.bytesPerLine());
    if (lightsRead) {
        reads.lights = maps.ImageLights().bits();
        reads.brightLights = &maps.brightLights();
    }
    reads.shift = shift;
    reads.period = std::uint32_t(ColumnPeriod(wrapWidth));
    // The threshold never falls as the draw grows: these are its two ends.
    reads.nightLow = NightThreshold(0.0);
    reads.nightHigh = NightThreshold(std::nextafter(1.0, 0.0));
    reads.switches = switches;
    return reads;
}

void ComposeListDirect(const ComposeList& list, const DirectReads& reads, Image32& view, FrameKernel kernel,
                       LeftPixels& left)
{
    left.clear();
    const KernelPixels pixels = KernelPixelsOf(list);
    for (const ComposeRun& run : list.runs()) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(view.row(run.row));
        ComposeDirect(kernel, pixels, run.first, run.count, row + run.firstColumn, reads, left);
    }
}

namespace {

// A column's texels packed as the kernels read them.
void PackColumn(const GlobeColumn& column, std::uint32_t* __restrict packed)
{
    const TTexCoord* __restrict texels = column.texels;
    for (int i = 0; i < column.count; ++i)
        packed[i] = PackedTexel(texels[i].u, texels[i].v);
}

// One chunk of columns, each composed whole into its column of the scratch's
// colours (indexed by row), then written into the view row by row: a row's
// globe pixels of the chunk lie next to each other there, so the view takes
// whole stretches of a row rather than one pixel a cache line.
void ComposeChunkOfColumns(const GlobeColumns& columns, int first, int end, const DirectReads& reads, Image32& view,
                           FrameKernel kernel, ColumnComposing& scratch)
{
    const std::size_t height = std::size_t(columns.viewHeight());
    int top = columns.viewHeight(), bottom = 0;
    for (int c = first; c < end; ++c) {
        const GlobeColumn column = columns.column(c);
        if (column.count == 0)
            continue;
        PackColumn(column, scratch.packed.data());
        const KernelPixels pixels{scratch.packed.data(), column.land, column.sea, nullptr, std::uint32_t(column.count)};
        std::uint32_t* const out = scratch.colours.data() + height * std::size_t(c - first);
        ComposeColumnInto(kernel, pixels, reads, c, [t = column.top](std::uint32_t i) { return t + int(i); },
                          out + column.top, scratch);
        top = std::min(top, column.top);
        bottom = std::max(bottom, column.top + column.count);
    }
    for (int row = top; row < bottom; ++row) {
        const ComposeList::Columns globe = columns.globeColumnsOf(row);
        std::uint32_t* const pixels = reinterpret_cast<std::uint32_t*>(view.row(row));
        const std::uint32_t* const colours = scratch.colours.data() + std::size_t(row);
        for (int c = std::max(first, globe.first); c < std::min(end, globe.end); ++c)
            pixels[c] = colours[height * std::size_t(c - first)];
    }
}

} // namespace

std::optional<DirectReads> DirectReadsFor(const GlobeColumns& columns, const TFormOfTexture& maps,
                                          FrameSwitches switches, std::uint32_t shift)
{
    const GlobeTexelsSeen texels = columns.texels();
    if (!RowsPack(texels.lowestRow, texels.highestRow))
        return std::nullopt;
    return DirectReadsFor(maps, switches, shift, {texels.lowestRow, texels.highestRow}, texels.factorsOrdinary);
}

void ComposeColumnsDirect(const GlobeColumns& columns, const DirectReads& reads, Image32& view, FrameKernel kernel,
                          std::vector<ColumnComposing>& scratch, ColumnWorkers& workers)
{
    scratch.resize(std::max(scratch.size(), std::size_t(columns.workerCount(workers))));
    for (ColumnComposing& worker : scratch)
        worker.fit(columns.viewHeight(), kChunkColumns);
    columns.forEachChunk(workers, [&](int worker, int first, int end) {
        ComposeChunkOfColumns(columns, first, end, reads, view, kernel, scratch[std::size_t(worker)]);
    });
}

void KeepLastColour(Globe& globe, const ComposeList& list)
{
    if (list.runs().empty())
        return;
    const ComposeRun& last = list.runs().back();
    const std::uint8_t* pixel =
        globe.viewImage.row(last.row) + Image32::kPixelBytes * (last.firstColumn + int(last.count) - 1);
    globe.scene.PixB = pixel[0];
    globe.scene.PixG = pixel[1];
    globe.scene.PixR = pixel[2];
}

FrameShape FrameShapeOf(const Globe& globe)
{
    return {globe.viewImage.width(), globe.viewImage.height(), globe.FormOfTexture.wrapWidth()};
}

void ComposeFrame(Globe& globe, GlobeHost& host, FrameComposing& frames) { frames(globe, host.switches()); }

void ComposeFrame(Globe& globe, GlobeHost& host) { ComposeFrame(globe, host.switches(), globe.random); }

void SkipFrame(Globe& globe) { globe.buffers.skipFrame(FrameShapeOf(globe)); }

void CountTurn(Globe& globe) { globe.buffers.countTurn(FrameShapeOf(globe)); }
