#pragma once

#include "vector3d.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A texel position in the day map: column u, row v.
struct TTexCoord {
    std::int32_t u = 0;
    std::int32_t v = 0;

    bool operator==(const TTexCoord&) const = default;
};

// The largest view image the per-pixel buffers hold.
inline constexpr int kMaxColumns = 1025;
inline constexpr int kMaxRows = 1001;

// A kMaxColumns x kMaxRows array indexed [column][row]; the rows of one column lie
// next to each other in memory. Zero at creation.
template <typename T>
class ColumnMajorGrid {
public:
    ColumnMajorGrid() : cells_(std::size_t(kMaxColumns) * kMaxRows) {}
    T& operator()(int column, int row) { return cells_[index(column, row)]; }
    const T& operator()(int column, int row) const { return cells_[index(column, row)]; }
    // The kMaxRows elements of one column, row 0 first.
    T* column(int column) { return cells_.data() + index(column, 0); }
    const T* column(int column) const { return cells_.data() + index(column, 0); }

private:
    static std::size_t index(int column, int row) { return std::size_t(column) * kMaxRows + std::size_t(row); }

    std::vector<T> cells_;
};

// The per-pixel buffers that stay as the passes wrote them, as plain arrays.
// The fourth, the texel columns and rows, PixelBuffers holds beside them.
struct PixelGrids {
    ColumnMajorGrid<TPoint3D> SurfacePoints; // the globe point a pixel shows; all-zero for none (ShowsNoGlobe)
    ColumnMajorGrid<float> LandLight;        // light factor for land texels and the night test
    ColumnMajorGrid<float> SeaLight;         // light factor with sea glint for blue texels
};
