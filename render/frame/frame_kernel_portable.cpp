#include "frame_chunks.h"

// Built for any processor of its kind: the compiler vectorises the chunk steps
// with the instructions every such processor has (SSE2 on x86-64).
void ComposePortable(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                     const DirectReads& reads, std::vector<LeftPixel>& left)
{
    WithSwitchConstants(reads.switches, [&](auto sun, auto nightLight) {
        ComposeChunks<decltype(sun)::value, decltype(nightLight)::value>(pixels, first, count, out, reads, left);
    });
}
