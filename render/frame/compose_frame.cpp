#include "compose_frame.h"

#include "texel_column.h"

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
