/*
 * Chooses between the portable and the AVX2 kernel at run time and passes a stretch of pixels to
 * the chosen one.
 */
#include "frame_kernels.h"

bool KernelRuns(FrameKernel kernel)
{
    if (kernel == FrameKernel::Portable)
        return true;
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

FrameKernel BestFrameKernel() { return KernelRuns(FrameKernel::Avx2) ? FrameKernel::Avx2 : FrameKernel::Portable; }

void ComposeDirect(FrameKernel kernel, const KernelPixels& pixels, std::uint32_t first, std::uint32_t count, std::uint32_t* out,
                   const DirectReads& reads, std::vector<LeftPixel>& left)
{
    // The processor is not asked again here, so Avx2 may only be passed where KernelRuns returned
    // true.
    if (kernel == FrameKernel::Avx2)
        ComposeAvx2(pixels, first, count, out, reads, left);
    else
        ComposePortable(pixels, first, count, out, reads, left);
}

KernelPixels KernelPixelsOf(const ComposeList& list)
{
    // These pointers borrow the list's storage; gathering or releasing it again can leave them
    // dangling.
    return {list.texels().data(), list.landLight().data(), list.seaLight().data(), list.boxes().data(),
            std::uint32_t(list.size())};
}
