#include "pixel_buffers.h"

#include <algorithm>

void PixelBuffers::turnTexCoords(int viewWidth, int viewHeight)
{
    const int columns = std::clamp(viewWidth, 0, kMaxColumns);
    const int rows = std::clamp(viewHeight, 0, kMaxRows);
    if (columns == 0 || rows == 0)
        return;
    // The count holds turns of one extent only, and the list's columns take
    // every turn: a list reaching outside the extent goes back first.
    const bool otherExtent = turns_.count != 0 && (turns_.columns != columns || turns_.rows != rows);
    const RegionCut& cut = list_.cut;
    const bool listOutside = list_.built && !cut.empty() && (cut.right >= columns || cut.bottom >= rows);
    if (otherExtent || listOutside)
        settleNow();
    turns_ = {columns, rows, turns_.count + 1};
}

ComposeList& PixelBuffers::composeList(RegionCut cut, int wrapWidth)
{
    if (!list_.built || list_.cut != cut || list_.wrapWidth != wrapWidth) {
        settle();
        list_.build(grids_, cut, wrapWidth);
    }
    return list_;
}

void PixelBuffers::settleNow() const
{
    const std::uint32_t offset = columnOffset();
    if (turns_.count != 0)
        for (int column = 0; column < turns_.columns; ++column) {
            TTexCoord* texels = grids_.TexCoords.column(column);
            for (int row = 0; row < turns_.rows; ++row)
                texels[row].u = std::int32_t(std::uint32_t(texels[row].u) + offset);
        }
    // The list's columns, plus the same offset, are its pixels' columns: they
    // hold the wraps that only the list has seen.
    if (list_.built) {
        list_.writeBack(grids_.TexCoords, offset);
        list_.clear();
    }
    turns_.count = 0;
}
