#pragma once

#include "column_workers.h"

#include <cstdint>
#include <vector>

// Where a group of kBoxPixels pixels of the compose list reads its texels: the
// rows firstRow .. lastRow and, at turn 0, the columns columnStart ..
// columnStart + columnSpan taken modulo the column period. A frame turned on
// reads the same columns moved on by its shift (ShiftedColumn), so one box a
// group serves every frame until the list is packed again. A night-light
// frame asks the lights' tiles about a dark chunk's boxes first and reads no
// bright-texel bit where no tile near them has a bright texel: most of the
// dark is sea or empty land (see BrightNear).
inline constexpr std::uint32_t kBoxPixels = 64;

struct TexelBox {
    std::uint16_t columnStart = 0;
    std::uint16_t columnSpan = 0;
    std::uint16_t firstRow = 0;
    std::uint16_t lastRow = 0;
};

// The boxes of packed texels (column in the low 16 bits, row in the high 16),
// group by group from the first; every column lies within 0 .. period - 1.
// Near the seam a group's columns are boxed through it: with period 2047 the
// columns 2040 and 3 give the box 2040 .. 2040 + 10, not 3 .. 2040.
std::vector<TexelBox> TexelBoxesOf(const std::vector<std::uint32_t>& texels, std::uint32_t period);
// The same into `boxes`, the groups shared among the workers.
void FillTexelBoxes(ColumnWorkers& workers, const std::vector<std::uint32_t>& texels, std::uint32_t period,
                    std::vector<TexelBox>& boxes);
