#pragma once

#include "column_chunks.h"
#include "compose_list.h"
#include "pixel_grids.h"
#include "view_area.h"

#include <cstdint>
#include <vector>

// One column's globe pixels as a pass left them in the buffers: the rows
// top .. top + count - 1, each with its texel (the column a frame at turn 0
// reads, and the row) and both light factors, one after the other.
struct GlobeColumn {
    int column = 0;
    int top = 0;
    int count = 0;
    const TTexCoord* texels = nullptr;
    const float* land = nullptr;
    const float* sea = nullptr;
};

// What a pass found of its globe pixels' texels as it wrote them: the
// lowest and highest texel row (0 and 0 where none shows the globe) and
// whether every light factor is ordinary (OrdinaryFactor), as a compose list
// tells them once gathered.
struct GlobeTexelsSeen {
    std::int32_t lowestRow = 0;
    std::int32_t highestRow = 0;
    bool factorsOrdinary = true;
};

// The globe pixels of a frame column by column, read where the passes wrote
// them: for the frame right after a pass, which need not gather the compose
// list first (PixelBuffers hands it out only then). A frame draws in compose
// order, rows from the top, so each pixel's place in that order comes from
// the list, numbered but not gathered.
class GlobeColumns {
public:
    GlobeColumns(const ComposeList& list, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                 const std::vector<RowSpan>& globeRows, GlobeTexelsSeen texels)
        : list_(list), grids_(grids), texCoords_(texCoords), globeRows_(globeRows), texels_(texels)
    {
    }

    // What the pass found of the texels.
    GlobeTexelsSeen texels() const { return texels_; }

    // Calls visit(worker, first, end) for every chunk of columns of the
    // view, the workers sharing them (ForEachColumnChunk).
    template <typename Visit>
    void forEachChunk(ColumnWorkers& workers, Visit visit) const
    {
        ForEachColumnChunk(workers, int(globeRows_.size()), visit);
    }
    // The globe pixels of one column of the view (none, count 0, for many).
    GlobeColumn column(int column) const
    {
        const RowSpan rows = globeRows_[std::size_t(column)];
        if (rows.bottom <= rows.top)
            return {column, 0, 0, nullptr, nullptr, nullptr};
        return {column, rows.top, rows.bottom - rows.top, texCoords_.column(column) + rows.top,
                grids_.LandLight.column(column) + rows.top, grids_.SeaLight.column(column) + rows.top};
    }

    int workerCount(const ColumnWorkers& workers) const { return ColumnWorkerCount(workers, int(globeRows_.size())); }
    // The columns whose pixels in `row` show the globe.
    ComposeList::Columns globeColumnsOf(int row) const { return list_.globeColumnsOf(row); }
    // The place of the globe pixel at (column, row) in compose order.
    std::uint32_t placeOf(int column, int row) const { return list_.placeOf(column, row); }
    // How many globe pixels there are.
    std::uint32_t size() const { return std::uint32_t(list_.size()); }
    // The height of the view: no column has more globe pixels.
    int viewHeight() const { return texCoords_.rows(); }

private:
    const ComposeList& list_;
    const PixelGrids& grids_;
    const ColumnMajorGrid<TTexCoord>& texCoords_;
    const std::vector<RowSpan>& globeRows_;
    GlobeTexelsSeen texels_;
};
