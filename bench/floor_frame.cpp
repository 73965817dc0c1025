#include "floor_frame.h"

#include "compose_frame.h"
#include "frame_chunks.h"

#include <algorithm>
#include <optional>

namespace {

// Every pixel of the list, run by run and chunk by chunk as the frame kernels
// go (frame_chunks.h): the texels' offsets, the texels into a small buffer,
// then the view image's pixels. Written as one loop a pixel, the floor cost
// about twice the program's frame with the sun off, which reads and writes
// the same.
[[gnu::always_inline]] inline void FloorRuns(const ComposeList& list, const DirectReads& reads, Image32& view)
{
    ChunkOffsets offsets;
    alignas(32) std::uint32_t texels[kChunkPixels];
    const KernelPixels listPixels = KernelPixelsOf(list);
    for (const ComposeRun& run : list.runs()) {
        std::uint32_t* pixels = reinterpret_cast<std::uint32_t*>(view.row(run.row)) + run.firstColumn;
        for (std::uint32_t done = 0; done < run.count; done += kChunkPixels) {
            const std::uint32_t n = std::min(kChunkPixels, run.count - done);
            ChunkOffsetsOf(listPixels, run.first + done, n, reads, offsets);
            GatherTexels(reads.day, offsets.day, n, [&texels](std::size_t i, std::uint32_t texel) { texels[i] = texel; });
            std::uint32_t* __restrict out = pixels + done;
            for (std::size_t i = 0; i < n; ++i)
                out[i] = texels[i] | kOpaque;
        }
    }
}

// The floor is compiled for the instructions the program's frame gets, as
// its kernels are (BestFrameKernel), lest it cost more than the frame it is
// the floor of.
void FloorRunsPortable(const ComposeList& list, const DirectReads& reads, Image32& view) { FloorRuns(list, reads, view); }

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void FloorRunsAvx2(const ComposeList& list, const DirectReads& reads, Image32& view)
{
    FloorRuns(list, reads, view);
}
#endif

void ComposeFloorRuns(const ComposeList& list, const DirectReads& reads, Image32& view)
{
#if defined(__x86_64__) || defined(__i386__)
    if (BestFrameKernel() == FrameKernel::Avx2) {
        FloorRunsAvx2(list, reads, view);
        return;
    }
#endif
    FloorRunsPortable(list, reads, view);
}

// The floor frame as a composer for PixelBuffers::composeFrame (see
// FrameComposer): straight from the day map where the list's packed texels
// can be read so, as on the program's pictures; otherwise through the
// texture holder, pixel by pixel.
class FloorComposer {
public:
    explicit FloorComposer(Globe& globe) : globe_(globe) {}

    std::optional<DirectReads> readsFor(const ComposeList& list, std::uint32_t shift) const
    {
        return DirectReadsFor(list, globe_.FormOfTexture, FrameSwitches{}, shift);
    }

    void composeDirect(const ComposeList& list, const DirectReads& reads) { ComposeFloorRuns(list, reads, globe_.viewImage); }

    void composePixel(const ComposeList& list, std::uint32_t k, int column, int row, std::int32_t u)
    {
        Rgb day;
        globe_.FormOfTexture.GetDayTexel(u, list.rows()[k], day.red, day.green, day.blue);
        PutPixel(globe_.viewImage.row(row) + Image32::kPixelBytes * column, day);
    }

private:
    Globe& globe_;
};

} // namespace

void ComposeFloorFrame(Globe& globe)
{
    FloorComposer composer(globe);
    ComposeView(globe, composer);
}
