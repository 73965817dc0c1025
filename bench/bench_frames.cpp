/*
 * Works out which bytes of the day map the next frame would read, then replays nothing but those
 * reads. NextFrameOffsets hands ComposeView a composer that stores offsets instead of writing
 * pixels, and GatherFloorTexels walks them in the same order, so the column and row arithmetic
 * stays out of the replay.
 */
#include "bench_frames.h"

#include "compose_frame.h"
#include "floor_frame.h"

#include <optional>

namespace {

constexpr FrameSwitches kSunOff{false, false};

// A frame that notes the byte offsets into the day map of every texel it
// reads, in the order it reads them, and composes nothing.
class OffsetsOfAFrame {
public:
    explicit OffsetsOfAFrame(const Globe& globe) : globe_(globe) {}

    std::optional<DirectReads> readsFor(const ComposeList& list, std::uint32_t shift) const
    {
        return DirectReadsFor(list, globe_.FormOfTexture, kSunOff, shift);
    }

    void composeDirect(const ComposeList& list, const DirectReads& reads)
    {
        offsets.resize(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const std::uint32_t texel = list.texels()[k];
            const std::uint32_t column = ShiftedColumn(PackedColumn(texel), reads.shift, reads.period);
            // Three bytes a texel: row 2, shifted column 5 and a stride of 6144 give 12288 + 15 =
            // 12303.
            offsets[k] = PackedRow(texel) * std::uint32_t(reads.dayStride) + 3 * column;
        }
    }

    void composePixel(const ComposeList&, std::uint32_t, int, int, std::int32_t) {}

    std::vector<std::uint32_t> offsets;

private:
    const Globe& globe_;
};

} // namespace

std::vector<std::uint32_t> NextFrameOffsets(Globe& globe)
{
    OffsetsOfAFrame frame(globe);
    ComposeView(globe, frame);
    return frame.offsets;
}

void GatherFloorTexels(const Globe& globe, const std::vector<std::uint32_t>& offsets)
{
    std::uint32_t folded = 0;
    GatherTexels(globe.FormOfTexture.ImageHelp.bits(), offsets.data(), offsets.size(),
                 [&folded](std::size_t, std::uint32_t texel) { folded ^= texel; });
    // Marks the folded word as used; otherwise the compiler could drop the inlined loop and its
    // reads.
    benchmark::DoNotOptimize(folded);
}

