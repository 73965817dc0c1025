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

// An array of columns x rows elements indexed [column][row]; the rows of one
// column lie next to each other in memory. It takes the view image's size
// (resize), zero when it takes a new one; 0 x 0 at creation.
template <typename T>
class ColumnMajorGrid {
public:
    T& operator()(int column, int row) { return cells_[index(column, row)]; }
    const T& operator()(int column, int row) const { return cells_[index(column, row)]; }
    // The rows() elements of one column, row 0 first.
    T* column(int column) { return cells_.data() + index(column, 0); }
    const T* column(int column) const { return cells_.data() + index(column, 0); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Every element zero at the new size; the memory of the old one is given
    // back first, so that a change of size never holds both.
    void resize(int columns, int rows)
    {
        std::vector<T>().swap(cells_);
        columns_ = columns;
        rows_ = rows;
        cells_.resize(std::size_t(columns) * std::size_t(rows));
    }

private:
    std::size_t index(int column, int row) const { return std::size_t(column) * std::size_t(rows_) + std::size_t(row); }

    std::vector<T> cells_;
    int columns_ = 0;
    int rows_ = 0;
};

// The per-pixel buffers that stay as the passes wrote them, as plain arrays.
// The fourth, the texel columns and rows, PixelBuffers holds beside them.
struct PixelGrids {
    ColumnMajorGrid<TPoint3D> SurfacePoints; // the globe point a pixel shows; all-zero for none (ShowsNoGlobe)
    ColumnMajorGrid<float> LandLight;        // light factor for land texels and the night test
    ColumnMajorGrid<float> SeaLight;         // light factor with sea glint for blue texels

    void resize(int columns, int rows)
    {
        SurfacePoints.resize(columns, rows);
        LandLight.resize(columns, rows);
        SeaLight.resize(columns, rows);
    }
};
