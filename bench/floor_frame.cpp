#include "floor_frame.h"

#include "texel_column.h"

#include <cstring>
#include <optional>

namespace {

// The floor frame as a composer for TexelColumns::composeFrame (see
// FrameComposer): where the list's packed texels can be read straight from
// the day map, as on the program's pictures, one loop over the list reads
// them in order; otherwise the texels come through the texture holder, pixel
// by pixel. Either way take(pixel, texel) gets each pixel's word in the view
// image and its texel as 0x..RRGGBB (the top byte is not the texel's).
template <typename Take>
class FloorComposer {
public:
    FloorComposer(Globe& globe, Take& take) : globe_(globe), take_(take) {}

    std::optional<DirectReads> readsFor(const ComposeList& list, std::uint32_t shift) const
    {
        return DirectReadsFor(list, globe_.FormOfTexture, FrameSwitches{}, shift);
    }

    void composeDirect(const ComposeList& list, const DirectReads& reads)
    {
        const auto stride = std::uint32_t(reads.dayStride);
        for (const ComposeRun& run : list.runs) {
            std::uint32_t* pixels = pixelWords(run.row) + run.firstColumn;
            const std::uint32_t* texels = list.texels.data() + run.first;
            for (std::uint32_t j = 0; j < run.count; ++j) {
                const std::uint32_t column = ShiftedColumn(PackedColumn(texels[j]), reads.shift, reads.period);
                std::uint32_t texel;
                std::memcpy(&texel, reads.day + PackedRow(texels[j]) * stride + 3u * column, sizeof texel);
                take_(pixels[j], texel);
            }
        }
    }

    void composePixel(const ComposeList& list, std::uint32_t k, int column, int row, std::int32_t u)
    {
        Rgb day;
        globe_.FormOfTexture.GetDayTexel(u, list.v[k], day.red, day.green, day.blue);
        take_(pixelWords(row)[column], std::uint32_t(day.red) << 16 | std::uint32_t(day.green) << 8 | day.blue);
    }

private:
    std::uint32_t* pixelWords(int row) { return reinterpret_cast<std::uint32_t*>(globe_.viewImage.row(row)); }

    Globe& globe_;
    Take& take_;
};

template <typename Take>
void ComposeFloor(Globe& globe, Take take)
{
    FloorComposer<Take> composer(globe, take);
    ComposeRegion(globe, composer);
}

constexpr std::uint32_t kOpaque = std::uint32_t(Image32::kPaddingByte) << 24;
constexpr std::uint32_t kTexelBytes = 0xffffffu;

} // namespace

void ComposeFloorFrame(Globe& globe)
{
    ComposeFloor(globe, [](std::uint32_t& pixel, std::uint32_t texel) { pixel = kOpaque | (texel & kTexelBytes); });
}

std::uint32_t ReadFloorTexels(Globe& globe)
{
    std::uint32_t folded = 0;
    ComposeFloor(globe, [&folded](std::uint32_t&, std::uint32_t texel) { folded ^= texel; });
    return folded;
}
