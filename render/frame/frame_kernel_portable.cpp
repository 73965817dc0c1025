#include "frame_kernels.h"

#include "texel_column.h"

namespace {

// One kernel per setting of the switches, so that none is tested per pixel.
template <bool sun, bool nightLight>
void Compose(ComposeList& list, std::uint32_t first, std::uint32_t count, std::uint8_t* out, const DirectReads& reads,
             std::vector<LeftPixel>& left)
{
    for (std::uint32_t k = first; k < first + count; ++k, out += 3) {
        list.u[k] += ColumnWrap(list.u[k] + reads.offset, reads.wrap);
        const std::uint32_t u = list.u[k] + reads.offset;
        const std::size_t row = std::size_t(list.v[k]);
        const std::size_t byte = 3 * std::size_t(u);
        const std::uint8_t* day = reads.day + row * reads.dayStride + byte;
        Rgb colour{day[2], day[1], day[0]};
        if constexpr (sun) {
            const float land = list.land[k];
            colour = ShadeTexel(colour, land, list.sea[k]);
            // From nightHigh on no lights texel can show, as on the whole day
            // side: there it is not even read.
            if (nightLight && land < reads.nightHigh) {
                const std::uint8_t* lights = reads.lights + row * reads.lightsStride + byte;
                const Rgb lightsTexel{lights[2], lights[1], lights[0]};
                if (NightLightShows(lightsTexel, land, reads.nightLow))
                    colour = lightsTexel;
                else if (lightsTexel.red > 30 && land >= reads.nightLow)
                    left.push_back({k, out}); // the draw decides
            }
        }
        PutPixel(out, colour);
    }
}

} // namespace

void ComposePortable(ComposeList& list, std::uint32_t first, std::uint32_t count, std::uint8_t* out,
                     const DirectReads& reads, std::vector<LeftPixel>& left)
{
    WithSwitchConstants(reads.switches, [&](auto sun, auto nightLight) {
        Compose<decltype(sun)::value, decltype(nightLight)::value>(list, first, count, out, reads, left);
    });
}
