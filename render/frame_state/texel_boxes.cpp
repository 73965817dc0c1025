#include "texel_boxes.h"

#include "compose_list.h"

#include <algorithm>
#include <atomic>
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
    ColumnWorkers callerAlone(1);
    std::vector<TexelBox> boxes;
    FillTexelBoxes(callerAlone, texels, period, boxes);
    return boxes;
}

// The workers take the groups kGroupsTaken at a time, each the next that
// nobody has taken yet.
void FillTexelBoxes(ColumnWorkers& workers, const std::vector<std::uint32_t>& texels, std::uint32_t period,
                    std::vector<TexelBox>& boxes)
{
    constexpr std::size_t kGroupsTaken = 128;
    const std::size_t groups = (texels.size() + kBoxPixels - 1) / kBoxPixels;
    boxes.resize(groups);
    std::atomic<std::size_t> nextGroup{0};
    auto fill = [&](int) {
        for (std::size_t first = nextGroup.fetch_add(kGroupsTaken, std::memory_order_relaxed); first < groups;
             first = nextGroup.fetch_add(kGroupsTaken, std::memory_order_relaxed))
            for (std::size_t group = first; group < std::min(first + kGroupsTaken, groups); ++group) {
                const std::size_t pixel = group * kBoxPixels;
                boxes[group] =
                    BoxOf(texels.data() + pixel, std::min<std::size_t>(kBoxPixels, texels.size() - pixel), period);
            }
    };
    workers.runOnEach(int((groups + kGroupsTaken - 1) / kGroupsTaken), fill);
}
