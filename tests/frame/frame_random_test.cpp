#include "frame_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameRandom, EveryGeneratorRepeatsTheSameSequenceInTheUnitInterval)
{
    FrameRandom first, second;
    double sum = 0.0;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        const double draw = first.next();
        ASSERT_EQ(draw, second.next());
        ASSERT_GE(draw, 0.0);
        ASSERT_LT(draw, 1.0);
        sum += draw;
    }
    EXPECT_NEAR(sum / count, 0.5, 0.005);
}

TEST(FrameRandom, TheSeedChoosesTheSequence)
{
    FrameRandom standard, other(FrameRandom::kSeed + 1);
    EXPECT_NE(standard.next(), other.next());
}

// A frame takes the draw of its pixel k out of turn and then skips past all of
// its draws: the same values, and the sequence goes on where next() would.
TEST(FrameRandom, DrawsAheadAndSkipsGiveTheSequenceOfNext)
{
    FrameRandom inTurn, outOfTurn;
    for (int frame = 0; frame < 3; ++frame) {
        const int draws = 1000 + frame;
        std::vector<double> expected;
        for (int k = 0; k < draws; ++k)
            expected.push_back(inTurn.next());
        for (int k = 0; k < draws; k += 13)
            ASSERT_EQ(outOfTurn.ahead(std::uint64_t(k)), expected[std::size_t(k)]) << k;
        outOfTurn.skip(std::uint64_t(draws));
    }
    EXPECT_EQ(outOfTurn.next(), inTurn.next());
}

} // namespace
