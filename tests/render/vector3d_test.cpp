#include "vector3d.h"

#include "expect_globe_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VectorTest, VecSubTakesTheFirstFromTheSecondAndMayOverwriteAnOperand)
{
    TPoint3D a{1, 2, 3};
    const TPoint3D b{4, 6, 8};
    TPoint3D r;
    VecSub(a, b, r);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 4);
    EXPECT_EQ(r.z, 5);
    VecSub(a, b, a);
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(a.y, 4);
    EXPECT_EQ(a.z, 5);
}

TEST(VectorTest, DotAndNorm)
{
    EXPECT_EQ(Dot({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_EQ(Norm({3, 4, 0}), 5);
    EXPECT_EQ(Norm({0, 0, 0}), 0);
}

// Sums and squares are held in extended, whose range reaches far beyond the
// double's: only the result has to fit.
TEST(VectorTest, IntermediateValuesBeyondTheDoubleRangeAreKept)
{
    EXPECT_EQ(Dot({1e308, 1e308, -1e308}, {1, 1, 1}), 1e308);
    EXPECT_DOUBLE_EQ(Norm({1e200, 0, 0}), 1e200);
    EXPECT_DOUBLE_EQ(Norm({3e-200, 4e-200, 0}), 5e-200);
}

TEST(VectorTest, ResultsBeyondTheDoubleRangeRaiseOverflow)
{
    ExpectGlobeError([] { Dot({1e200, 0, 0}, {1e200, 0, 0}); }, kFloatOverflow);
    ExpectGlobeError([] { Norm({1.5e308, 1.5e308, 0}); }, kFloatOverflow);
    TPoint3D r;
    ExpectGlobeError([&] { VecSub({-1e308, 0, 0}, {1e308, 0, 0}, r); }, kFloatOverflow);
}

struct CosAngleCase {
    TPoint3D a, b;
    double expected;
};

TEST(VectorTest, CosAngle)
{
    const CosAngleCase cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 0.0},
        {{1, 0, 0}, {0, 0, 0}, 0.0},
        {{1e-26, 0, 0}, {1, 0, 0}, 0.0},
        {{1, 0, 0}, {1e-26, 0, 0}, 0.0},
        {{2e-25, 0, 0}, {1, 0, 0}, 1.0},
        {{1, 0, 0}, {0, 3, 0}, 0.0},
        {{1, 1, 0}, {1, 0, 0}, 0.7071067812},
        {{1, 2, 3}, {-1, -2, -3}, -1.0},
    };
    for (const CosAngleCase& c : cases)
        EXPECT_NEAR(CosAngle(c.a, c.b), c.expected, 5e-11) << c.a.x << " " << c.a.y << " " << c.a.z;
}

// The threshold is the extended value nearest 1e-25, which no double equals:
// the double just below it counts as too short, the one just above as long
// enough.
TEST(VectorTest, CosAngleThresholdIsTheExtendedValueNearestOneE25)
{
    double below = static_cast<double>(1e-25L);
    if (below >= 1e-25L)
        below = std::nextafter(below, 0.0);
    const double above = std::nextafter(below, 1.0);
    ASSERT_LT(below, 1e-25L);
    ASSERT_GT(above, 1e-25L);
    EXPECT_EQ(CosAngle({below, 0, 0}, {1, 0, 0}), 0.0);
    EXPECT_EQ(CosAngle({above, 0, 0}, {1, 0, 0}), 1.0);
    EXPECT_EQ(CosAngle({0, 1, 0}, {0, below, 0}), 0.0);
    EXPECT_EQ(CosAngle({0, 1, 0}, {0, above, 0}), 1.0);
}

} // namespace
