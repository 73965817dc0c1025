#include "texel_boxes.h"

#include "compose_list.h"

#include <algorithm>
#include <cstddef>

namespace {

// The box of n packed texels. The columns are boxed plainly, lowest to
// highest, unless they lie on both sides of the middle of the period and the
// box from the lowest column of the upper half through the seam to the
// highest of the lower half is narrower.
TexelBox BoxOf(const std::uint32_t* texels, std::size_t n, std::uint32_t period)
{
    const std::uint32_t half = period / 2;
    std::uint32_t lowest = period, highest = 0, lowestUpper = period, highestLower = 0;
    std::uint32_t firstRow = 0xffff, lastRow = 0;
    bool anyLower = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t column = PackedColumn(texels[i]), row = PackedRow(texels[i]);
        lowest = std::min(lowest, column);
        highest = std::max(highest, column);
        if (column < half) {
            anyLower = true;
            highestLower = std::max(highestLower, column);
        } else {
            lowestUpper = std::min(lowestUpper, column);
        }
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    }
    TexelBox box{std::uint16_t(lowest), std::uint16_t(highest - lowest), std::uint16_t(firstRow), std::uint16_t(lastRow)};
    if (anyLower && lowestUpper < period && highestLower + period - lowestUpper < highest - lowest) {
        box.columnStart = std::uint16_t(lowestUpper);
        box.columnSpan = std::uint16_t(highestLower + period - lowestUpper);
    }
    return box;
}

} // namespace

std::vector<TexelBox> TexelBoxesOf(const std::vector<std::uint32_t>& texels, std::uint32_t period)
{
    std::vector<TexelBox> boxes;
    boxes.reserve((texels.size() + kBoxPixels - 1) / kBoxPixels);
    for (std::size_t first = 0; first < texels.size(); first += kBoxPixels)
        boxes.push_back(BoxOf(texels.data() + first, std::min<std::size_t>(kBoxPixels, texels.size() - first), period));
    return boxes;
}
