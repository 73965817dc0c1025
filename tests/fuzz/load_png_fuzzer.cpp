#include "globe_error.h"
#include "load_png.h"
#include "texture_holder.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

// Any bytes at all go through the loader, as the bytes of a picture file. Either
// they decode, and then texels read anywhere stay inside the picture, or they
// give the loader's error and the picture stays as it was. Anything else (a
// crash, a sanitizer report, another exception) is a finding.

namespace {

void ReadTexelsEverywhere(const TFormOfTexture& holder)
{
    const int w = holder.ImageHelp.width();
    const int h = holder.ImageHelp.height();
    const int at[][2] = {{0, 0}, {w - 1, h - 1}, {w, h}, {-1, -1}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    std::uint8_t R = 0, G = 0, B = 0;
    for (const auto& uv : at)
        holder.GetDayTexel(uv[0], uv[1], R, G, B);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormOfTexture holder;
    holder.ImageHelp.resize(2, 2);
    holder.ImageHelp.fill(1, 2, 3);
    const Image24 before = holder.ImageHelp;
    try {
        LoadPngFromMemory({data, size}, "fuzz.png", holder.ImageHelp);
    } catch (const GlobeError&) {
        if (!(holder.ImageHelp == before))
            std::abort();
        return 0;
    }
    if (holder.ImageHelp.width() <= 0 || holder.ImageHelp.height() <= 0)
        std::abort();
    ReadTexelsEverywhere(holder);
    return 0;
}
