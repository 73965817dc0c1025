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
// flight and costs about twice as much (see bench/frame_step_bench.cpp).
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
[[gnu::always_inline]] inline void ChunkOffsetsOf(const ComposeList& list, std::uint32_t first, std::uint32_t n,
                                                  const DirectReads& reads, ChunkOffsets& offsets)
{
    const std::uint32_t* __restrict texels = list.texels.data() + first;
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
void FinishPixel(std::uint32_t k, std::uint32_t dayTexel, const std::uint32_t* lightsTexel, float land, float sea,
                 const DirectReads& reads, std::uint8_t* pixel, std::vector<LeftPixel>& left)
{
    Rgb colour = ShadeTexel(TexelColour(dayTexel), land, sea);
    // The lights texel is read where it is bright (FetchLights), 0 elsewhere.
    if (nightLight && land < reads.nightHigh) {
        const Rgb lights = TexelColour(*lightsTexel);
        if (NightLightShows(lights, land, reads.nightLow))
            colour = lights;
        else if (LightsTexelBright(lights) && land >= reads.nightLow)
            left.push_back({k, pixel}); // the draw decides
    }
    PutPixel(pixel, colour);
}

// Step 3 for the usual pixels, a vector loop; true where some pixel needs FinishPixel.
template <bool nightLight>
[[gnu::always_inline]] inline bool ShadeChunk(std::uint32_t n, const std::uint32_t* __restrict texels,
                                              const std::uint32_t* __restrict lights, const float* __restrict land,
                                              const float* __restrict sea, float nightLow, float nightHigh,
                                              std::uint32_t* __restrict out)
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
        const float factor = std::max(red, green) > blue ? landFactor : seaFactor;
        const float r = float(red) * factor, g = float(green) * factor, b = float(blue) * factor;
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
        out[i] = colour;
    }
    return unfinished != 0;
}

// The lights texels of a chunk where one can show: below nightHigh, and only
// where the lights' bright texels say it is bright; every other pixel gets the
// lights texel 0, which never shows, and reads no lights at all (a dark
// pixel's bit is read from a map 24 times smaller than the lights). False when
// no pixel of the chunk can show lights, as on the day side and in most of
// the dark.
[[gnu::always_inline]] inline bool FetchLights(const ComposeList& list, std::uint32_t first, const DirectReads& reads,
                                               const float* __restrict land, const ChunkOffsets& offsets, std::uint32_t n,
                                               std::uint32_t* __restrict lights)
{
    const std::uint32_t* __restrict texels = list.texels.data() + first;
    const std::uint32_t* __restrict brightWords = reads.brightLights;
    const std::uint32_t shift = reads.shift, period = reads.period, wordsPerRow = reads.brightWordsPerRow;
    std::uint32_t anyBelow = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        anyBelow |= land[i] < reads.nightHigh;
    if (anyBelow == 0)
        return false; // the day side: not even a bit to read
    alignas(32) std::uint32_t brightMask[kChunkPixels]; // all ones where the lights texel is read
    std::uint32_t any = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t below = land[i] < reads.nightHigh;
        const std::uint32_t column = ShiftedColumn(PackedColumn(texels[i]), shift, period);
        // Above nightHigh the word read is the first, which stays in the cache.
        const std::uint32_t word = (PackedRow(texels[i]) * wordsPerRow + (column >> 5)) & (0u - below);
        const std::uint32_t bright = below & (brightWords[word] >> (column & 31));
        brightMask[i] = 0u - bright;
        any |= bright;
    }
    if (any == 0)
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
[[gnu::always_inline]] inline void ComposeChunk(const ComposeList& list, std::uint32_t k, std::uint32_t n,
                                                std::uint32_t* out, const DirectReads& reads,
                                                std::vector<LeftPixel>& left)
{
    ChunkOffsets offsets;
    ChunkOffsetsOf(list, k, n, reads, offsets);
    alignas(32) std::uint32_t texels[kChunkPixels];
    FetchTexels(reads.day, offsets.day, n, texels);
    if constexpr (!sun) {
        for (std::uint32_t i = 0; i < n; ++i)
            out[i] = texels[i] | kOpaque;
    } else {
        const float* land = list.land.data() + k;
        const float* sea = list.sea.data() + k;
        alignas(32) std::uint32_t lights[kChunkPixels];
        const bool lightsRead = nightLight && FetchLights(list, k, reads, land, offsets, n, lights);
        const bool unfinished = lightsRead ? ShadeChunk<true>(n, texels, lights, land, sea, reads.nightLow, reads.nightHigh, out)
                                           : ShadeChunk<false>(n, texels, lights, land, sea, reads.nightLow, reads.nightHigh, out);
        if (unfinished) {
            if (nightLight && !lightsRead)
                std::fill(lights, lights + n, 0u);
            for (std::uint32_t i = 0; i < n; ++i)
                FinishPixel<nightLight>(k + i, texels[i], lights + i, land[i], sea[i], reads,
                                        reinterpret_cast<std::uint8_t*>(out + i), left);
        }
    }
}

// The kernels' whole work: `count` pixels of the list from `first` on into the
// pixels that follow each other from `out`.
template <bool sun, bool nightLight>
[[gnu::always_inline]] inline void ComposeChunks(const ComposeList& list, std::uint32_t first, std::uint32_t count,
                                                 std::uint32_t* out, const DirectReads& reads,
                                                 std::vector<LeftPixel>& left)
{
    for (std::uint32_t done = 0; done < count; done += kChunkPixels)
        ComposeChunk<sun, nightLight>(list, first + done, std::min(kChunkPixels, count - done), out + done, reads, left);
}
