#include "frame_cache.h"

#include "compose_list.h"
#include "pixel_buffers.h"
#include "texel_column.h"

#include <algorithm>

FrameCache::FrameCache() : list_(std::make_unique<ComposeList>()) {}

FrameCache::FrameCache(const FrameCache& other)
    : list_(std::make_unique<ComposeList>(*other.list_)), turns_(other.turns_)
{
}

FrameCache& FrameCache::operator=(const FrameCache& other)
{
    *list_ = *other.list_;
    turns_ = other.turns_;
    return *this;
}

FrameCache::~FrameCache() = default;

std::uint32_t FrameCache::columnOffset() const { return 0u - kTurnColumns * turns_.count; }

void FrameCache::turn(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    const int columns = std::clamp(viewWidth, 0, kMaxColumns);
    const int rows = std::clamp(viewHeight, 0, kMaxRows);
    if (columns == 0 || rows == 0)
        return;
    // The count holds turns of one extent only, and the list's columns take
    // every turn: a list reaching outside the extent goes back first.
    const bool otherExtent = turns_.count != 0 && (turns_.columns != columns || turns_.rows != rows);
    const RegionCut& cut = list_->cut();
    const bool listOutside = list_->built() && !cut.empty() && (cut.right >= columns || cut.bottom >= rows);
    if (otherExtent || listOutside)
        flush(buffers);
    turns_ = {columns, rows, turns_.count + 1};
}

ComposeList& FrameCache::composeList(PixelBuffers& buffers, RegionCut cut, int wrapWidth)
{
    if (!list_->built() || list_->cut() != cut || list_->wrapWidth() != wrapWidth) {
        flush(buffers);
        list_->build(buffers.grids(), cut, wrapWidth);
    }
    return *list_;
}

void FrameCache::flush(PixelBuffers& buffers)
{
    PixelGrids& grids = buffers.grids();
    const std::uint32_t offset = columnOffset();
    if (turns_.count != 0)
        for (int column = 0; column < turns_.columns; ++column) {
            TTexCoord* texels = grids.TexCoords.column(column);
            for (int row = 0; row < turns_.rows; ++row)
                texels[row].u = std::int32_t(std::uint32_t(texels[row].u) + offset);
        }
    // The list's columns, plus the same offset, are its pixels' columns: they
    // hold the wraps that only the list has seen.
    if (list_->built()) {
        list_->writeBack(grids.TexCoords, offset);
        list_->clear();
    }
    turns_.count = 0;
}
