#pragma once

#include "frame_kernels.h"
#include "texel_column.h"

#include <algorithm>
#include <cstring>

// The one shape of the frame kernels, written once in plain C++ so that the
// compiler vectorises it for whatever instructions the calling kernel is built
// for (frame_kernel_portable.cpp: any x86-64; frame_kernel_avx2.cpp: AVX2).
//
// A run is composed in chunks of kChunkPixels pixels, each in three steps:
// (1) the byte offsets of the chunk's texels, from their packed columns and rows;
// (2) the texels themselves, read into a small buffer by a loop that does
//     nothing else, so that the processor keeps many of these reads (cache
//     misses on the maps, most of a frame's time) in flight at once;
// (3) shading from that buffer into the view image's 32-bit pixels.
// A whole frame written as one loop per pixel keeps only a few texel reads in
// flight and costs about twice as much (see bench/frame_step_bench.cpp). With
// the Sun, the next chunk's texels are asked for before a chunk is composed
// (PrefetchDayTexels).
//
// The rare pixels whose colour the vector steps leave (a shaded blue above
// 255, which turns sky blue; a bright lights texel whose showing depends on
// the draw) are finished pixel by pixel; those that need the draw go to `left`.

inline constexpr std::uint32_t kChunkPixels = 64;

// Where a chunk's texels lie: byte offsets into the day map, which the lights
// map shares (DirectReadsFor sees to it).
struct ChunkOffsets {
    alignas(32) std::uint32_t day[kChunkPixels];
};

// A pixel word of the view image: blue in the low byte, the padding byte in the top one.
inline constexpr std::uint32_t kOpaque = std::uint32_t(Image32::kPaddingByte) << 24;
inline constexpr std::uint32_t kOpaqueWhite = kOpaque | 0xffffffu;

inline std::uint32_t LoadTexel(const std::uint8_t* bytes)
{
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Every column read lies within 0 .. period - 1, so every offset lies inside
// the picture (DirectReadsFor checked the rows).
[[gnu::always_inline]] inline void ChunkOffsetsOf(const KernelPixels& pixels, std::uint32_t first, std::uint32_t n,
                                                  const DirectReads& reads, ChunkOffsets& offsets)
{
    const std::uint32_t* __restrict texels = pixels.texels + first;
    std::uint32_t* __restrict out = offsets.day;
    const std::uint32_t shift = reads.shift, period = reads.period, stride = std::uint32_t(reads.dayStride);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t column = ShiftedColumn(PackedColumn(texels[i]), shift, period);
        out[i] = PackedRow(texels[i]) * stride + 3u * column;
    }
}

// Reads the four bytes at each offset (the caller made sure the fourth lies in the row).
[[gnu::always_inline]] inline void FetchTexels(const std::uint8_t* picture, const std::uint32_t* __restrict offsets,
                                               std::uint32_t n, std::uint32_t* __restrict texels)
{
    for (std::uint32_t i = 0; i < n; ++i)
        texels[i] = LoadTexel(picture + offsets[i]);
}

// A texel read as a word (blue in the low byte) as a colour.
inline Rgb TexelColour(std::uint32_t texel)
{
    return {std::uint8_t(texel >> 16), std::uint8_t(texel >> 8), std::uint8_t(texel)};
}

// The exact colour of one pixel from its texels, as PixelColour gives it, for
// the pixels the vector step leaves; a pixel whose colour depends on its draw
// goes to `left` and is written later.
template <bool nightLight>
void FinishPixel(std::uint32_t k, std::uint32_t dayTexel, std::uint32_t lightsTexel, float land, float sea,
                 const DirectReads& reads, std::uint8_t* pixel, std::vector<LeftPixel>& left)
{
    Rgb colour = ShadeTexel(TexelColour(dayTexel), land, sea);
    // The lights texel is read where it is bright (FetchLights), 0 elsewhere.
    if (nightLight && land < reads.nightHigh) {
        const Rgb lights = TexelColour(lightsTexel);
        if (NightLightShows(lights, land, reads.nightLow))
            colour = lights;
        else if (LightsTexelBright(lights) && land >= reads.nightLow)
            left.push_back({k, pixel}); // the draw decides
    }
    PutPixel(pixel, colour);
}

// Step 3 for the usual pixels, a vector loop; unfinished[i] is 1 where pixel
// i needs FinishPixel, 0 elsewhere, and true is returned where any does.
template <bool nightLight>
[[gnu::always_inline]] inline bool ShadeChunk(std::uint32_t n, const std::uint32_t* __restrict texels,
                                              const std::uint32_t* __restrict lights, const float* __restrict land,
                                              const float* __restrict sea, float nightLow, float nightHigh,
                                              std::uint32_t* __restrict out, std::uint32_t* __restrict unfinishedPixels)
{
    std::uint32_t unfinished = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t texel = texels[i];
        const std::int32_t blue = texel & 0xff, green = texel >> 8 & 0xff, red = texel >> 16 & 0xff;
        const float landFactor = land[i], seaFactor = sea[i];
        // As LightFactor, ShadedToBytes: products of at most 255 x kOrdinaryFactorTop
        // convert exactly. Green is cut to 255 as g < 255 ? g : 255, which is the
        // same for a product, never NaN: WebAssembly's vectors do that in one
        // instruction (pmin), their minimum of g and 255, which keeps NaNs, in several.
        // Land or sea is decided on the bytes as floats, which they are exactly:
        // SSE2 has a float maximum but no 32-bit integer one.
        const float redBytes = float(red), greenBytes = float(green), blueBytes = float(blue);
        const float factor = std::max(redBytes, greenBytes) > blueBytes ? landFactor : seaFactor;
        const float r = redBytes * factor, g = greenBytes * factor, b = blueBytes * factor;
        const bool white = r > 255.0f;
        std::uint32_t finishLater = !white & (b > 255.0f); // sky blue
        std::uint32_t colour = kOpaque | std::uint32_t(std::int32_t(r)) << 16 |
                               std::uint32_t(std::int32_t(std::min(255.0f, g))) << 8 | std::uint32_t(std::int32_t(b));
        colour = white ? kOpaqueWhite : colour;
        if constexpr (nightLight) {
            const std::uint32_t light = lights[i];
            const bool bright = (light >> 16 & 0xff) > kBrightLightsRed;
            const bool always = landFactor < nightLow;
            colour = (bright & always) ? (light | kOpaque) : colour;
            finishLater |= bright & !always & (landFactor < nightHigh);
        }
        unfinished |= finishLater;
        unfinishedPixels[i] = finishLater;
        out[i] = colour;
    }
    return unfinished != 0;
}

// Whether the lights may have a bright texel in the box, as a frame with the
// given shift reads it (false: none there). The box moved on may run through
// the seam: with period 2047, 2040 .. 2050 is asked as 2040 .. 2046 and 0 .. 3.
inline bool BrightNear(const BrightTexels& bright, TexelBox box, std::uint32_t shift, std::uint32_t period)
{
    const std::uint32_t start = ShiftedColumn(box.columnStart, shift, period);
    const std::uint32_t end = start + box.columnSpan;
    if (end < period)
        return bright.anyBrightNear(start, end, box.firstRow, box.lastRow);
    return bright.anyBrightNear(start, period - 1, box.firstRow, box.lastRow) ||
           bright.anyBrightNear(0, end - period, box.firstRow, box.lastRow);
}

// Whether the n texels from `first` on may hold a bright lights texel: asked
// of the boxes of the groups they fall in, one or two; without boxes, yes.
inline bool BrightNearChunk(const KernelPixels& pixels, std::uint32_t first, std::uint32_t n, const DirectReads& reads)
{
    if (!pixels.boxes)
        return true;
    for (std::uint32_t group = first / kBoxPixels; group <= (first + n - 1) / kBoxPixels; ++group)
        if (BrightNear(*reads.brightLights, pixels.boxes[group], reads.shift, reads.period))
            return true;
    return false;
}

// All ones in mask[i] where pixel i lies below nightHigh on a bright lights
// texel, as the lights' bits say, 0 elsewhere; false where no pixel does.
[[gnu::always_inline]] inline bool BrightMaskOf(const KernelPixels& pixels, std::uint32_t first, const DirectReads& reads,
                                                const float* __restrict land, std::uint32_t n,
                                                std::uint32_t* __restrict mask)
{
    const std::uint32_t* __restrict texels = pixels.texels + first;
    const std::uint32_t* __restrict brightWords = reads.brightLights->words();
    const std::uint32_t shift = reads.shift, period = reads.period, wordsPerRow = reads.brightLights->wordsPerRow();
    const std::uint32_t zeroWord = reads.brightLights->zeroWord();
    // Where each pixel's bit lies first, a loop any vector unit runs; then the
    // words, one by one, each shifted by its pixel's own count, which SSE2
    // cannot do lane by lane. At nightHigh or above a pixel reads the zero word.
    alignas(32) std::uint32_t wordOf[kChunkPixels];
    alignas(32) std::uint32_t placeOf[kChunkPixels];
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t column = ShiftedColumn(PackedColumn(texels[i]), shift, period);
        wordOf[i] = land[i] < reads.nightHigh ? PackedRow(texels[i]) * wordsPerRow + (column >> 5) : zeroWord;
        placeOf[i] = column & 31;
    }
    std::uint32_t any = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t bright = brightWords[wordOf[i]] >> placeOf[i] & 1u;
        mask[i] = 0u - bright;
        any |= bright;
    }
    return any != 0;
}

// The lights texels of a chunk where one can show: below nightHigh, and only
// where the lights' bright texels say it is bright; every other pixel gets the
// lights texel 0, which never shows, and reads no lights at all (a dark
// pixel's bit is read from a map 24 times smaller than the lights). False when
// no pixel of the chunk can show lights: on the day side, and in the dark
// wherever no bright texel lies near the chunk's texels (BrightNearChunk),
// without reading a bit; in the rest most chunks still find none.
[[gnu::always_inline]] inline bool FetchLights(const KernelPixels& pixels, std::uint32_t first, const DirectReads& reads,
                                               const float* __restrict land, const ChunkOffsets& offsets, std::uint32_t n,
                                               std::uint32_t* __restrict lights)
{
    std::uint32_t anyBelow = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        anyBelow |= land[i] < reads.nightHigh;
    if (anyBelow == 0 || !BrightNearChunk(pixels, first, n, reads))
        return false;
    alignas(32) std::uint32_t brightMask[kChunkPixels]; // all ones where the lights texel is read
    if (!BrightMaskOf(pixels, first, reads, land, n, brightMask))
        return false;
    alignas(32) std::uint32_t chosen[kChunkPixels];
    for (std::uint32_t i = 0; i < n; ++i)
        chosen[i] = offsets.day[i] & brightMask[i]; // the others read the first texel, which stays in the cache
    FetchTexels(reads.lights, chosen, n, lights);
    for (std::uint32_t i = 0; i < n; ++i)
        lights[i] &= brightMask[i];
    return true;
}

template <bool sun, bool nightLight>
[[gnu::always_inline]] inline void ComposeChunk(const KernelPixels& pixels, std::uint32_t k, std::uint32_t n,
                                                std::uint32_t* out, const DirectReads& reads,
                                                std::vector<LeftPixel>& left, const ChunkOffsets& offsets)
{
    alignas(32) std::uint32_t texels[kChunkPixels];
    FetchTexels(reads.day, offsets.day, n, texels);
    if constexpr (!sun) {
        for (std::uint32_t i = 0; i < n; ++i)
            out[i] = texels[i] | kOpaque;
    } else {
        const float* land = pixels.land + k;
        const float* sea = pixels.sea + k;
        alignas(32) std::uint32_t lights[kChunkPixels];
        alignas(32) std::uint32_t unfinished[kChunkPixels];
        const bool lightsRead = nightLight && FetchLights(pixels, k, reads, land, offsets, n, lights);
        const float low = reads.nightLow, high = reads.nightHigh;
        const bool anyUnfinished = lightsRead ? ShadeChunk<true>(n, texels, lights, land, sea, low, high, out, unfinished)
                                              : ShadeChunk<false>(n, texels, lights, land, sea, low, high, out, unfinished);
        if (anyUnfinished)
            for (std::uint32_t i = 0; i < n; ++i)
                if (unfinished[i] != 0)
                    FinishPixel<nightLight>(k + i, texels[i], lightsRead ? lights[i] : 0u, land[i], sea[i], reads,
                                            reinterpret_cast<std::uint8_t*>(out + i), left);
    }
}

// The next chunk's day texels are asked for while this one is composed, one
// in kPrefetchStride: after a beat of the screen the maps have left the
// caches, and a chunk's reads would otherwise wait one chunk after another.
// Neighbouring pixels' texels mostly share a cache line, so one in four is
// asked for: asking for every texel cost the frame in the cache 15 %. The
// offsets asked for are the ones the next chunk reads (ComposeChunks makes
// them one chunk ahead), so asking costs no second computation. A frame
// without the Sun, which does little but read, gains nothing, and does not ask.
inline constexpr std::uint32_t kPrefetchStride = 4;

// Starts reading the day texels at n offsets, one in kPrefetchStride.
inline void PrefetchDayTexels(const DirectReads& reads, const ChunkOffsets& offsets, std::uint32_t n)
{
    for (std::uint32_t i = 0; i < n; i += kPrefetchStride)
        __builtin_prefetch(reads.day + offsets.day[i]);
}

// The same for the kChunkPixels pixels from `next` on, where no offsets are
// made for them yet: the next run's first chunk.
inline void PrefetchDayTexels(const KernelPixels& pixels, std::uint32_t next, const DirectReads& reads)
{
    if (next + kChunkPixels > pixels.size)
        return;
    ChunkOffsets offsets;
    ChunkOffsetsOf(pixels, next, kChunkPixels, reads, offsets);
    PrefetchDayTexels(reads, offsets, kChunkPixels);
}

// The kernels' whole work: `count` pixels from `first` on into the
// pixels that follow each other from `out`.
template <bool sun, bool nightLight>
[[gnu::always_inline]] inline void ComposeChunks(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count,
                                                 std::uint32_t* out, const DirectReads& reads,
                                                 std::vector<LeftPixel>& left)
{
    // Each chunk's offsets are made one chunk ahead, to be asked for before
    // they are read.
    ChunkOffsets offsets[2];
    ChunkOffsetsOf(pixels, first, std::min(kChunkPixels, count), reads, offsets[0]);
    for (std::uint32_t done = 0, current = 0; done < count; done += kChunkPixels, current ^= 1) {
        const std::uint32_t n = std::min(kChunkPixels, count - done), next = done + n;
        if (next < count) {
            const std::uint32_t nextCount = std::min(kChunkPixels, count - next);
            ChunkOffsetsOf(pixels, first + next, nextCount, reads, offsets[current ^ 1]);
            if constexpr (sun)
                PrefetchDayTexels(reads, offsets[current ^ 1], nextCount);
        } else if constexpr (sun) {
            PrefetchDayTexels(pixels, first + next, reads);
        }
        ComposeChunk<sun, nightLight>(pixels, first + done, n, out + done, reads, left, offsets[current]);
    }
}
