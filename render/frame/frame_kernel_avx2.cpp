#include "frame_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

// Compiled for AVX2 function by function, so the program as a whole still runs
// on any x86-64 processor; ComposeDirect calls this kernel only where
// KernelRuns says the processor has AVX2. The float products and comparisons
// are the same IEEE single-precision operations the portable kernel makes, and
// the sky blue, formed here in double precision, comes out as the portable
// kernel's extended precision gives it for every blue the shading can reach
// (see SkyChannelInDouble): every lane gives the bytes the portable kernel gives.
#define GLOBE_AVX2 __attribute__((target("avx2")))

namespace {

// Eight texels as 32-bit words, blue in the low byte: four bytes read from
// each texel's first byte (the caller makes sure the fourth lies in the row).
GLOBE_AVX2 inline __m256i Gather(const std::uint8_t* picture, std::size_t stride, __m256i rows, __m256i columns)
{
    const __m256i rowBytes = _mm256_mullo_epi32(rows, _mm256_set1_epi32(int(stride)));
    const __m256i columnBytes = _mm256_add_epi32(columns, _mm256_add_epi32(columns, columns));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(picture), _mm256_add_epi32(rowBytes, columnBytes), 1);
}

GLOBE_AVX2 inline __m256i Channel(__m256i texels, int shift)
{
    return _mm256_and_si256(_mm256_srli_epi32(texels, shift), _mm256_set1_epi32(0xff));
}

// Four of SkyBlues' lanes.
GLOBE_AVX2 inline __m128i SkyBlueHalf(__m128 blue)
{
    const __m256d fraction = _mm256_div_pd(_mm256_set1_pd(255.0), _mm256_cvtps_pd(blue));
    const __m256d top = _mm256_set1_pd(255.0);
    const __m128i red = _mm256_cvttpd_epi32(_mm256_sub_pd(top, _mm256_mul_pd(fraction, _mm256_set1_pd(188.0))));
    const __m128i green = _mm256_cvttpd_epi32(_mm256_sub_pd(top, _mm256_mul_pd(fraction, _mm256_set1_pd(60.0))));
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi32(red, 16), _mm_slli_epi32(green, 8)), _mm_set1_epi32(0xff));
}

// The sky-blue colours for eight shaded blues, as SkyChannelInDouble forms
// them: two halves of four lanes in double precision.
GLOBE_AVX2 inline __m256i SkyBlues(__m256 blue)
{
    return _mm256_set_m128i(SkyBlueHalf(_mm256_extractf128_ps(blue, 1)), SkyBlueHalf(_mm256_castps256_ps128(blue)));
}

// ShadeTexel on eight texels whose factors are ordinary (see ComposeList):
// red above 255 gives white; else blue above 255 gives sky blue; else each
// channel is cut to 0..255 (only green can be above it) and truncated.
GLOBE_AVX2 inline __m256i Shade(__m256i texels, __m256 land, __m256 sea)
{
    const __m256i red = Channel(texels, 16), green = Channel(texels, 8), blue = Channel(texels, 0);
    const __m256i isLand = _mm256_or_si256(_mm256_cmpgt_epi32(red, blue), _mm256_cmpgt_epi32(green, blue));
    const __m256 factor = _mm256_blendv_ps(sea, land, _mm256_castsi256_ps(isLand));
    const __m256 r = _mm256_mul_ps(_mm256_cvtepi32_ps(red), factor);
    const __m256 g = _mm256_mul_ps(_mm256_cvtepi32_ps(green), factor);
    const __m256 b = _mm256_mul_ps(_mm256_cvtepi32_ps(blue), factor);
    const __m256 top = _mm256_set1_ps(255.0f);
    const __m256 white = _mm256_cmp_ps(r, top, _CMP_GT_OQ);
    const __m256 sky = _mm256_andnot_ps(white, _mm256_cmp_ps(b, top, _CMP_GT_OQ));
    __m256i colours = _mm256_or_si256(
        _mm256_or_si256(_mm256_slli_epi32(_mm256_cvttps_epi32(r), 16),
                        _mm256_slli_epi32(_mm256_cvttps_epi32(_mm256_min_ps(g, top)), 8)),
        _mm256_cvttps_epi32(b));
    if (_mm256_movemask_ps(sky) != 0)
        colours = _mm256_blendv_epi8(colours, SkyBlues(b), _mm256_castps_si256(sky));
    return _mm256_blendv_epi8(colours, _mm256_set1_epi32(0xffffff), _mm256_castps_si256(white));
}

// Writes eight colours (blue in the low byte) as 24 bytes, and not a byte more.
GLOBE_AVX2 inline void Put(std::uint8_t* out, __m256i colours)
{
    const __m256i packing = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, //
                                             0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i packed = _mm256_shuffle_epi8(colours, packing);
    const __m128i low = _mm256_castsi256_si128(packed), high = _mm256_extracti128_si256(packed, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
    _mm_storeu_si32(out + 8, _mm_srli_si128(low, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), high);
    _mm_storeu_si32(out + 20, _mm_srli_si128(high, 8));
}

GLOBE_AVX2 inline void Leave(int mask, std::uint32_t k, std::uint8_t* out, std::vector<LeftPixel>& left)
{
    for (; mask != 0; mask &= mask - 1) {
        const int lane = __builtin_ctz(unsigned(mask));
        left.push_back({k + std::uint32_t(lane), out + 3 * lane});
    }
}

// Eight pixels from k on; one kernel per setting of the switches.
template <bool sun, bool nightLight>
GLOBE_AVX2 inline void ComposeEight(ComposeList& list, std::uint32_t k, std::uint8_t* out, const DirectReads& reads,
                                    std::vector<LeftPixel>& left)
{
    __m256i* stored = reinterpret_cast<__m256i*>(list.u.data() + k);
    const __m256i kept = _mm256_loadu_si256(stored);
    const __m256i columns = _mm256_add_epi32(kept, _mm256_set1_epi32(int(reads.offset)));
    // ColumnWrap in every lane: the sign spread over the lane, masked by the wrap.
    const __m256i wraps = _mm256_and_si256(_mm256_srai_epi32(columns, 31), _mm256_set1_epi32(int(reads.wrap)));
    _mm256_storeu_si256(stored, _mm256_add_epi32(kept, wraps));
    const __m256i wrapped = _mm256_add_epi32(columns, wraps);
    const __m256i rows = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(list.v.data() + k));
    const __m256i day = Gather(reads.day, reads.dayStride, rows, wrapped);
    if constexpr (!sun) {
        Put(out, day);
        return;
    } else {
        const __m256 land = _mm256_loadu_ps(list.land.data() + k);
        __m256i colours = Shade(day, land, _mm256_loadu_ps(list.sea.data() + k));
        if constexpr (nightLight) {
            // Where every land factor is at least nightHigh, as on the whole day
            // side, no lights texel can show: it is not even read.
            const __m256 maybe = _mm256_cmp_ps(land, _mm256_set1_ps(reads.nightHigh), _CMP_LT_OQ);
            if (_mm256_movemask_ps(maybe) != 0) {
                const __m256i lights = Gather(reads.lights, reads.lightsStride, rows, wrapped);
                const __m256 bright =
                    _mm256_castsi256_ps(_mm256_cmpgt_epi32(Channel(lights, 16), _mm256_set1_epi32(30)));
                const __m256 always = _mm256_cmp_ps(land, _mm256_set1_ps(reads.nightLow), _CMP_LT_OQ);
                colours = _mm256_blendv_epi8(colours, lights, _mm256_castps_si256(_mm256_and_ps(bright, always)));
                // The draw decides where a bright texel's factor lies between the two ends.
                if (const int undecided = _mm256_movemask_ps(_mm256_andnot_ps(always, _mm256_and_ps(bright, maybe))))
                    Leave(undecided, k, out, left);
            }
        }
        Put(out, colours);
    }
}

template <bool sun, bool nightLight>
GLOBE_AVX2 void Compose(ComposeList& list, std::uint32_t first, std::uint32_t count, std::uint8_t* out,
                        const DirectReads& reads, std::vector<LeftPixel>& left)
{
    std::uint32_t k = first;
    for (; k + 8 <= first + count; k += 8, out += 24)
        ComposeEight<sun, nightLight>(list, k, out, reads, left);
    ComposePortable(list, k, first + count - k, out, reads, left);
}

} // namespace

void ComposeAvx2(ComposeList& list, std::uint32_t first, std::uint32_t count, std::uint8_t* out,
                 const DirectReads& reads, std::vector<LeftPixel>& left)
{
    WithSwitchConstants(reads.switches, [&](auto sun, auto nightLight) {
        Compose<decltype(sun)::value, decltype(nightLight)::value>(list, first, count, out, reads, left);
    });
}

#else

// Never called where the processor has no AVX2 (KernelRuns): the portable kernel serves.
void ComposeAvx2(ComposeList& list, std::uint32_t first, std::uint32_t count, std::uint8_t* out,
                 const DirectReads& reads, std::vector<LeftPixel>& left)
{
    ComposePortable(list, first, count, out, reads, left);
}

#endif
