#include "frame_random.h"

#include <gtest/gtest.h>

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

} // namespace
