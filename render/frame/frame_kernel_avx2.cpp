#include "frame_chunks.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The same chunk steps as the portable kernel, compiled for AVX2 function by
// function, so the program as a whole still runs on any x86-64 processor;
// ComposeDirect calls this kernel only where KernelRuns says the processor has
// AVX2. The steps are inlined here and vectorised eight lanes wide; the float
// products and comparisons are the same IEEE single-precision operations, so
// every lane gives the bytes the portable kernel gives. The texels are still
// read one by one: a vector gather is no faster where it is fast and several
// times slower on processors where it is slow, and the reads are bound by the
// cache misses, not by the instruction.
template <bool sun, bool nightLight>
__attribute__((target("avx2"))) void ComposeWide(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count,
                                                 std::uint32_t* out, const DirectReads& reads,
                                                 std::vector<LeftPixel>& left)
{
    ComposeChunks<sun, nightLight>(pixels, first, count, out, reads, left);
}

} // namespace

void ComposeAvx2(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                 const DirectReads& reads, std::vector<LeftPixel>& left)
{
    WithSwitchConstants(reads.switches, [&](auto sun, auto nightLight) {
        ComposeWide<decltype(sun)::value, decltype(nightLight)::value>(pixels, first, count, out, reads, left);
    });
}

#else

// Never called where the processor has no AVX2 (KernelRuns): the portable kernel serves.
void ComposeAvx2(const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                 const DirectReads& reads, std::vector<LeftPixel>& left)
{
    ComposePortable(pixels, first, count, out, reads, left);
}

#endif
