#pragma once

#include "pixel_grids.h"
#include "view_area.h"

#include <cstdint>
#include <vector>

// The texels QuickTexCoordAt gives, for whole columns of the view on one map.
// Down a column a point's texel is mostly the texel of the point above it, or
// one next to it; the point is then compared with the edges of that texel,
// whose directions are found once for the map, and needs neither an arc
// tangent nor an arc sine. Close to an edge, far from the texel above, and
// first in its column, QuickTexCoordAt decides.
class TexelFinder {
public:
    // For a map with texels (MapHasTexels).
    TexelFinder(int mapWidth, int mapHeight);

    // The texels of some rows of one column, from its points.
    void fillColumn(const TPoint3D* points, TTexCoord* texels, RowSpan rows) const;

private:
    // The texel of a point with a guess at it; only a guess within the
    // tables is looked at.
    std::int32_t unwrappedColumnNear(double x, double y, std::int64_t guess) const;
    std::int32_t rowNear(double z, std::int64_t guess) const;

    int mapWidth_;
    int mapHeight_;
    int firstColumnEdge_;            // the edge of columnEdgeCos_[0]
    std::vector<double> columnEdgeCos_; // by column edge b: cos and sin of 2 pi b / W
    std::vector<double> columnEdgeSin_;
    std::vector<double> rowEdgeZ_;      // by row edge b: cos(pi b / H)
};
