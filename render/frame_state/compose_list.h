#pragma once

#include "column_workers.h"
#include "view_rect.h"
#include "pixel_grids.h"
#include "texel_boxes.h"
#include "view_area.h"

#include <cstdint>
#include <vector>

// The largest light factor counted as ordinary: a texel byte times it stays
// far inside the range where a float truncates to a 32-bit integer exactly.
inline constexpr float kOrdinaryFactorTop = 16.0f;

// Whether every texel row from lowest to highest fits the 16 bits of a packed texel.
inline bool RowsPack(std::int32_t lowest, std::int32_t highest) { return lowest >= 0 && highest <= 0xffff; }

// How the list tells the pixels that show the globe: by the surface points
// (ShowsNoGlobe false), or, where every column is known to lie in the map
// and every pixel without globe to hold a negative column (as the
// texture-coordinate pass leaves them, before any turn), by the columns.
enum class GlobeTold { ByPoints, ByTexels };

// A row's stretch of globe pixels that lie next to each other.
struct ComposeRun {
    int row = 0;
    int firstColumn = 0;
    std::uint32_t first = 0; // index of its first pixel in the list
    std::uint32_t count = 0;
};

// The globe pixels of the view in the order a frame composes them
// (rows from the top, each left to right), with what a frame reads for each
// besides its column: the texel row and both light factors. The buffers are
// laid out [column][row], so a frame that walked them row by row would touch
// a new cache line at every pixel; this list is read front to back instead.
// It holds no column of its own: PixelBuffers numbers the pixels, gathers
// what the frames read into it, packs the columns into it while they follow
// the frame rule, and drops it when the buffers are written; the kernels only
// read it. Numbered but not yet gathered, it still tells each pixel's place
// (placeOf), the runs and the bounds: a frame composed straight from the
// buffers' columns needs no more.
class ComposeList {
public:
    const std::vector<ComposeRun>& runs() const { return runs_; }
    // Each pixel's texel row, land factor and sea factor, in list order.
    const std::vector<std::int32_t>& rows() const { return rows_; }
    const std::vector<float>& landLight() const { return land_; }
    const std::vector<float>& seaLight() const { return sea_; }
    // Each pixel's texel as the kernels read it, one word a pixel: the
    // column a frame at turn 0 would read (0 .. W - 2) in the low 16 bits
    // (PackedColumn), the row in the high 16 (PackedRow). A frame T turns on
    // reads column (packed + shift) modulo W - 1, shift being -4 T modulo
    // W - 1 (ShiftedColumn). Meaningful only in a frame that PixelBuffers
    // hands the packed texels (composeDirect).
    const std::vector<std::uint32_t>& texels() const { return texels_; }
    // Where each group of kBoxPixels packed texels lies, made with them.
    const std::vector<TexelBox>& boxes() const { return boxes_; }

    // How many pixels the list numbers.
    std::size_t size() const { return count_; }
    // Numbered: its runs, places and bounds made.
    bool built() const { return built_; }
    // Gathered too: what the frames read of each pixel filled in.
    bool gathered() const { return gathered_; }
    // Every column's globe pixels and every row's lie next to each other, so
    // that placeOf can tell any pixel's place.
    bool numberedBySpans() const { return numberedBySpans_; }
    // The place in compose order of the globe pixel at (column, row) of a
    // list numbered by spans.
    std::uint32_t placeOf(int column, int row) const
    {
        return std::uint32_t(rowBase_[std::size_t(row - area_.top)] + (column - area_.left));
    }
    // The columns first .. end - 1 of the view whose pixels in `row` show the
    // globe, in a list numbered by spans (first = end where none does).
    struct Columns {
        int first = 0;
        int end = 0;
    };
    Columns globeColumnsOf(int row) const
    {
        const ColumnSpan span = rowColumns_[std::size_t(row - area_.top)];
        return {area_.left + span.first, area_.left + span.end};
    }
    ViewRect area() const { return area_; }
    // The smallest rectangle that holds the list's pixels: what a frame of it
    // changes in the view image. Empty for an empty list.
    ViewRect bounds() const { return bounds_; }
    std::int32_t lowestRow() const { return lowestRow_; }
    std::int32_t highestRow() const { return highestRow_; }
    bool factorsOrdinary() const { return factorsOrdinary_; }
    // Every row fits the 16 bits of a packed texel.
    bool rowsPack() const { return RowsPack(lowestRow_, highestRow_); }

private:
    friend class PixelBuffers;

    // Numbers the globe pixels of the area (ShowsNoGlobe false) in compose
    // order, nothing gathered yet; the workers share the area's columns.
    // exactGlobeRows, where given, holds for every column of the view exactly
    // the rows that show the globe (none between them that does not), so
    // that nothing need be looked at to find them.
    void number(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                ViewRect viewArea, GlobeTold told, const std::vector<RowSpan>* exactGlobeRows);
    // Takes what the frames read of each numbered pixel from the grids, its
    // texel from texCoords, packed as the columns are stored then; returns
    // whether it gathered now (false where the list was gathered already).
    bool gather(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords);
    // Fills the packed texels from the columns in texCoords (each within 0 ..
    // period - 1, the period at most 65 536) and the rows, and their boxes;
    // needs rowsPack(). Build packs the columns as they are stored then:
    // gatheredAsStored says they are stored so still, and only the boxes are
    // made.
    void pack(ColumnWorkers& workers, const ColumnMajorGrid<TTexCoord>& texCoords, std::uint32_t period,
              bool gatheredAsStored);
    void clear();
    // Cleared, with the memory of the pixels given back as well.
    void release();

    // For every column of the area, in strips of columns that the workers
    // share, a stretch of rows at a time (compose_list.cpp):
    // gather(worker, column, areaTop, top, bottom, placeOf), placeOf(r) being
    // the place in the list of the pixel at row areaTop + r, for r from top to
    // bottom - 1, or kNoGlobe (-1) where it shows no globe.
    template <typename Gather>
    void forEachInStrips(ColumnWorkers& workers, Gather gather) const;
    // Numbers the globe pixels from each column's globe rows where every
    // column's and every row's lie next to each other; false (nothing
    // numbered) where some column or row has a gap.
    bool numberByColumnSpans(ColumnWorkers& workers, const PixelGrids& grids,
                             const ColumnMajorGrid<TTexCoord>& texCoords, GlobeTold told,
                             const std::vector<RowSpan>* exactGlobeRows);
    // Each column's span from the rows that show the globe there; false where
    // some column has a gap.
    bool findColumnSpans(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                         GlobeTold told);
    void takeColumnSpans(const std::vector<RowSpan>& exactGlobeRows);
    // Numbers them through the marks, whatever the shape.
    void numberByMarks(ColumnWorkers& workers, const PixelGrids& grids, const ColumnMajorGrid<TTexCoord>& texCoords,
                       GlobeTold told);

    std::vector<ComposeRun> runs_;
    std::vector<std::int32_t> rows_;
    std::vector<float> land_;
    std::vector<float> sea_;
    std::vector<std::uint32_t> texels_;
    std::vector<TexelBox> boxes_;
    bool built_ = false;
    bool gathered_ = false;
    std::uint32_t count_ = 0;
    ViewRect area_;
    ViewRect bounds_;
    // The area's pixels as build numbers them; kept from build to build, so
    // that a Start's first frame finds them in memory already in place (3 MB
    // for a view of 1024 x 768 pixels).
    std::vector<std::int32_t> marks_;
    // Or, where numberByColumnSpans numbered them: the globe rows of each
    // column of the area (from the area's top) and, for each row, the place of
    // its pixel in the area's column 0, had it one, so that pixel (i, r) is
    // rowBase_[r] + i.
    struct ColumnSpan {
        int first = 0;
        int end = 0;
    };
    bool numberedBySpans_ = false;
    std::vector<ColumnSpan> spans_;
    std::vector<std::int32_t> rowBase_;
    // Each row's globe columns, from the area's left.
    std::vector<ColumnSpan> rowColumns_;
    std::int32_t lowestRow_ = 0;  // of all rows
    std::int32_t highestRow_ = 0; // of all rows
    // Every light factor lay within 0 .. kOrdinaryFactorTop, as the lighting
    // pass makes them (up to 15.75).
    bool factorsOrdinary_ = false;
};

// Whether every column of a period fits the 16 bits of a packed texel.
inline bool PeriodPacks(std::int32_t period) { return period <= 0x10000; }

// A column and a row (each within 16 bits) as one packed texel.
inline std::uint32_t PackedTexel(std::int32_t column, std::int32_t row)
{
    return std::uint32_t(column) | std::uint32_t(row) << 16;
}

// A light factor the kernels shade with (as the lighting pass makes them).
// Both tests made without a branch, so that a loop of them can be a vector loop.
inline bool OrdinaryFactor(float factor) { return (factor >= 0.0f) & (factor <= kOrdinaryFactorTop); }

inline std::uint32_t PackedColumn(std::uint32_t texel) { return texel & 0xffffu; }
inline std::uint32_t PackedRow(std::uint32_t texel) { return texel >> 16; }

// The column a frame reads: a packed column moved on by the frame's shift,
// both within 0 .. period - 1, brought back into that range. With period
// 2047, 2000 shifted by 100 reads column 53.
inline std::uint32_t ShiftedColumn(std::uint32_t column, std::uint32_t shift, std::uint32_t period)
{
    // Both lie below 2^17, so a signed comparison, which any x86-64 vector
    // unit has, says the same as an unsigned one.
    const std::int32_t shifted = std::int32_t(column + shift);
    return std::uint32_t(shifted >= std::int32_t(period) ? shifted - std::int32_t(period) : shifted);
}
