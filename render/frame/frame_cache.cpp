#include "frame_cache.h"

#include "compose_list.h"
#include "pixel_buffers.h"
#include "deferred_frame_wraps.h"
#include "texel_column.h"

#include <algorithm>

FrameCache::FrameCache() : list_(std::make_unique<ComposeList>()) {}

FrameCache::FrameCache(const FrameCache& other)
    : list_(std::make_unique<ComposeList>(*other.list_)), turns_(other.turns_), deferred_(other.deferred_),
      frameSinceTurn_(other.frameSinceTurn_)
{
}

FrameCache& FrameCache::operator=(const FrameCache& other)
{
    *list_ = *other.list_;
    turns_ = other.turns_;
    deferred_ = other.deferred_;
    frameSinceTurn_ = other.frameSinceTurn_;
    return *this;
}

FrameCache::~FrameCache() = default;

std::uint32_t FrameCache::columnOffset() const { return std::uint32_t(0u - kTurnColumns * turns_.count); }

std::uint32_t FrameCache::columnShift() const
{
    const std::uint64_t wrap = std::uint64_t(std::max(list_->wrapWidth() - 1, 1));
    return std::uint32_t((wrap - kTurnColumns * turns_.count % wrap) % wrap);
}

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
    if (!frameSinceTurn_ && list_->built())
        turnWithoutAFrame();
    turns_ = {columns, rows, turns_.count + 1};
    deferred_.turned = true;
    frameSinceTurn_ = false;
}

// The deferred wraps and the packed texels both count on one frame between
// two turns, as the frame loop makes them. A second turn would leave a column
// that the next frame meets below -(W - 1), where one wrap no longer brings it
// into the picture: the frames read through the texture holder until the list
// is built again.
void FrameCache::turnWithoutAFrame()
{
    makeDeferredWraps();
    list_->texels.clear();
}

ComposeList& FrameCache::composeList(PixelBuffers& buffers, RegionCut cut, int wrapWidth)
{
    buildListUnlessThere(buffers, cut, wrapWidth);
    if (deferred_.count >= kMostDeferredFrames)
        makeDeferredWraps();
    return *list_;
}

ComposeList& FrameCache::composeListWithColumns(PixelBuffers& buffers, RegionCut cut, int wrapWidth)
{
    buildListUnlessThere(buffers, cut, wrapWidth);
    makeDeferredWraps();
    frameSinceTurn_ = true;
    return *list_;
}

void FrameCache::deferWraps()
{
    deferred_ = {deferred_.count + 1, false};
    frameSinceTurn_ = true;
}

void FrameCache::skipFrame(PixelBuffers& buffers, RegionCut cut, int wrapWidth)
{
    buildListUnlessThere(buffers, cut, wrapWidth);
    deferWraps();
}

void FrameCache::buildListUnlessThere(PixelBuffers& buffers, RegionCut cut, int wrapWidth)
{
    if (!list_->built() || list_->cut() != cut || list_->wrapWidth() != wrapWidth) {
        flush(buffers);
        list_->build(buffers.grids(), cut, wrapWidth);
        frameSinceTurn_ = false;
    }
}

// Between a deferred frame and its turn a column holds one turn less than the
// next frame will meet: it is reckoned as the next frame would meet it and
// given that turn back.
void FrameCache::makeDeferredWraps()
{
    if (deferred_.count == 0)
        return;
    const std::uint32_t offset = columnOffset();
    const std::uint32_t turnToCome = deferred_.turned ? 0u : kTurnColumns;
    const std::int32_t wrap = list_->wrapWidth() - 1;
    for (std::uint32_t& u : list_->u) {
        const auto seen = std::int32_t(u + offset - turnToCome);
        u = std::uint32_t(ColumnAfterDeferredWraps(seen, wrap, deferred_.count)) + turnToCome - offset;
    }
    deferred_ = {};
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
        makeDeferredWraps();
        list_->writeBack(grids.TexCoords, offset);
        list_->clear();
    }
    turns_.count = 0;
}
