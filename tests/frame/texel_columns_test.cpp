#include "compose_frame.h"
#include "texel_column.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

// One turn of a viewWidth x viewHeight extent, read back through the buffers.
void Turn(PixelBuffers& buffers, int viewWidth, int viewHeight)
{
    buffers.countTurn({.viewWidth = viewWidth, .viewHeight = viewHeight});
}

TEST(CountTurn, EveryEntryOfTheViewExtentMovesFourColumnsAndNothingBeyondIt)
{
    auto buffers = std::make_unique<PixelBuffers>();
    const int width = 7, height = 5;
    auto startU = [](int column, int row) { return row == 2 ? -5000 : 10 * column + row - 20; };
    buffers->fitView(width + 1, height + 1);
    for (int column = 0; column <= width; ++column)
        for (int row = 0; row <= height; ++row)
            buffers->writeTexCoords()(column, row) = {startU(column, row), 100 + row};

    Turn(*buffers, width, height);

    for (int column = 0; column <= width; ++column)
        for (int row = 0; row <= height; ++row) {
            const bool inside = column < width && row < height;
            const TTexCoord texel = buffers->TexCoords(column, row);
            EXPECT_EQ(texel.u, startU(column, row) - (inside ? 4 : 0)) << column << ", " << row;
            EXPECT_EQ(texel.v, 100 + row) << column << ", " << row;
        }
}

TEST(CountTurn, TheExtentIsCutToTheBuffers)
{
    auto buffers = std::make_unique<PixelBuffers>();
    buffers->fitView(100, 80);
    Turn(*buffers, 150, 130);
    EXPECT_EQ(buffers->TexCoords(99, 79).u, -4);
    EXPECT_EQ(buffers->TexCoords(0, 0).u, -4);
}

TEST(CountTurn, TheLowestColumnWrapsAroundLikeA32BitRegister)
{
    auto buffers = std::make_unique<PixelBuffers>();
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    buffers->fitView(1, 1);
    buffers->writeTexCoords()(0, 0).u = lowest + 1;
    Turn(*buffers, 1, 1);
    EXPECT_EQ(buffers->TexCoords(0, 0).u, std::numeric_limits<std::int32_t>::max() - 2);
}

// The literal frame step on one column: wrap it (the frame), then take 4 off
// per turn. A column the texture pass gives (0 .. W - 2), turned k times
// between frames, is read at every frame as (c - 4 T) mod (W - 1), T the
// turns so far, exactly while ColumnsStayInRange(W, k); with one turn more
// some column is not.
TEST(ColumnsStayInRange, IsWhenFramesReadTheColumnLessFourPerTurnModuloThePeriod)
{
    for (const int width : {1, 2, 4, 5, 6, 8, 9, 13, 16, 17, 2048}) {
        const std::int32_t period = ColumnPeriod(width);
        for (std::uint64_t turns = 0; turns <= 6; ++turns) {
            bool followsRule = true;
            for (std::int32_t first = 0; first < period; ++first) {
                std::int32_t column = first;
                for (std::int64_t frame = 0; frame < 3 * period + 3; ++frame) {
                    column = WrappedColumn(column, period);
                    const std::int64_t rule = ((first - std::int64_t(kTurnColumns * turns) * frame) % period + period) % period;
                    followsRule &= column == rule;
                    column -= std::int32_t(kTurnColumns * turns);
                }
            }
            EXPECT_EQ(ColumnsStayInRange(width, turns), followsRule && period >= std::int32_t(kTurnColumns))
                << "width " << width << ", " << turns << " turns";
        }
    }
}

// A column read between a frame and its turn, and after the turn, is the one
// the frame step leaves there, though the frames wrote no column: W = 16.
TEST(TexelColumns, AColumnReadBetweenFramesIsTheOneTheFrameStepLeaves)
{
    auto globe = std::make_unique<Globe>();
    globe->viewImage.resize(700, 760);
    globe->FormOfTexture.ImageTextura.resize(16, 8);
    globe->FormOfTexture.ImageHelp.resize(16, 8);
    globe->buffers.fitView(700, 760);
    globe->buffers.SurfacePoints(60, 140) = {1.0, 0.0, 0.0};
    globe->buffers.writeTexCoords()(60, 140) = {2, 0};
    std::vector<int> columns;
    const FrameSwitches sunOff;
    for (int frame = 0; frame < 6; ++frame) {
        ComposeFrame(*globe, sunOff, globe->random);
        columns.push_back(globe->buffers.TexCoords(60, 140).u);
        CountTurn(*globe);
        columns.push_back(globe->buffers.TexCoords(60, 140).u);
    }
    // 2 -> -2 -> 13 (wrapped by 15) -> 9 -> 5 -> 1 -> -3 -> 12 ...
    EXPECT_EQ(columns, (std::vector<int>{2, -2, 13, 9, 9, 5, 5, 1, 1, -3, 12, 8}));
}

} // namespace
