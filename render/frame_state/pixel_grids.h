#pragma once

#include "picture_block.h"
#include "vector3d.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// A texel position in the day map: column u, row v.
struct TTexCoord {
    std::int32_t u = 0;
    std::int32_t v = 0;

    bool operator==(const TTexCoord&) const = default;
};

// An array of columns x rows elements indexed [column][row]; the rows of one
// column lie next to each other in memory. It takes the view image's size
// (resize), zero when it takes a new one; 0 x 0 at creation. Its memory is
// had as a picture's is (PictureBlock): megabytes that come zero-filled from
// the system in huge pages, so that a Start at a new size neither clears
// them nor meets a page fault every 4 kB, and go back to it at once.
template <typename T>
class ColumnMajorGrid {
    static_assert(std::is_trivially_copyable_v<T>, "its elements are zero bytes at creation");

public:
    T& operator()(int column, int row) { return cells()[index(column, row)]; }
    const T& operator()(int column, int row) const { return cells()[index(column, row)]; }
    // The rows() elements of one column, row 0 first.
    T* column(int column) { return cells() + index(column, 0); }
    const T* column(int column) const { return cells() + index(column, 0); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Every element zero at the new size; the memory of the old one is given
    // back first, so that a change of size never holds both.
    void resize(int columns, int rows)
    {
        cells_ = PictureBlock();
        columns_ = rows_ = 0;
        cells_ = PictureBlock(std::size_t(columns) * std::size_t(rows) * sizeof(T));
        columns_ = columns;
        rows_ = rows;
    }

    // Every page of the memory mapped now (PictureBlock::bringIn).
    void bringIn() noexcept { cells_.bringIn(); }

private:
    std::size_t index(int column, int row) const { return std::size_t(column) * std::size_t(rows_) + std::size_t(row); }
    T* cells() { return reinterpret_cast<T*>(cells_.data()); }
    const T* cells() const { return reinterpret_cast<const T*>(cells_.data()); }

    PictureBlock cells_;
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
    void bringIn() noexcept
    {
        SurfacePoints.bringIn();
        LandLight.bringIn();
        SeaLight.bringIn();
    }
};
