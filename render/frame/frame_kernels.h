#pragma once

#include "bright_texels.h"
#include "compose_list.h"
#include "pixel_colour.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// What a frame reads straight from the pictures' bytes, once it has made sure
// that every read lies inside them and, with the sun on, that the list's
// light factors are ordinary (see DirectReadsFor).
struct DirectReads {
    const std::uint8_t* day = nullptr;
    std::size_t dayStride = 0;
    const std::uint8_t* lights = nullptr; // only read when both switches are on; rows as long as the day map's
    // The lights' bright texels, read with the lights.
    const BrightTexels* brightLights = nullptr;
    std::uint32_t shift = 0;  // added to every packed column (ShiftedColumn): -4 per turn, modulo period
    std::uint32_t period = 0; // of a texel column: ColumnPeriod of the day map's width
    // Where the land factor lies below nightLow a bright lights texel shows
    // whatever the draw; from nightHigh on it never does.
    float nightLow = 0.0f;
    float nightHigh = 0.0f;
    FrameSwitches switches;
};

// A pixel whose colour a kernel leaves to PixelColour: one with a bright
// lights texel whose showing depends on the pixel's draw.
struct LeftPixel {
    std::uint32_t index = 0; // in the list
    std::uint8_t* bytes = nullptr;
};

// What a kernel reads for each pixel it composes, in compose order: the
// packed texel (PackedColumn, PackedRow) and both light factors, and where
// each group of kBoxPixels texels lies. A caller without boxes (a still,
// which packs its texels a column at a time) gives none: every chunk then
// looks at the lights' bits.
struct KernelPixels {
    const std::uint32_t* texels = nullptr;
    const float* land = nullptr;
    const float* sea = nullptr;
    const TexelBox* boxes = nullptr;
    std::uint32_t size = 0;
};

// The compose list's pixels, with its boxes.
KernelPixels KernelPixelsOf(const ComposeList& list);

// Both kernels compose in the one shape of frame_chunks.h: the portable one is
// built for any processor, the wide one, eight pixels at a time, needs AVX2 and
// is used only where the processor has it.
enum class FrameKernel { Portable, Avx2 };
bool KernelRuns(FrameKernel kernel);
FrameKernel BestFrameKernel();

// Composes `count` pixels from `first` on into the 32-bit pixels
// that follow each other from `out`: reads the texels at the packed columns
// shifted, shades and writes; every pixel it leaves goes to `left`, its
// index counted as `first` is.
void ComposeDirect(FrameKernel kernel, const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                   const DirectReads& reads, std::vector<LeftPixel>& left);

// The kernels themselves.
void ComposePortable(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                     const DirectReads& reads, std::vector<LeftPixel>& left);
void ComposeAvx2(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                 const DirectReads& reads, std::vector<LeftPixel>& left);

// Calls compose(sun, nightLight) with the frame's switches as compile-time
// constants (std::true_type or std::false_type), so that each combination gets
// a kernel of its own with no switch tested per pixel.
template <typename Compose>
void WithSwitchConstants(FrameSwitches switches, Compose&& compose)
{
    if (!switches.sun)
        compose(std::false_type{}, std::false_type{});
    else if (!switches.nightLight)
        compose(std::true_type{}, std::false_type{});
    else
        compose(std::true_type{}, std::true_type{});
}
