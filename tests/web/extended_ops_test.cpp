// The x87 arithmetic that WebAssembly's long double is given
// (web/extended/extended_ops.h), beside the x87 unit of this machine: every
// result the same, bit for bit, also where a rounding to binary128 first and
// to 64 bits after would differ (the double rounding), for subnormal results,
// overflow, signed zeros and operands of more than 64 bits.

#include "extended_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>

namespace {

using extended::u128;

// The binary128 pattern of a value; __float128 holds every extended value exactly.
u128 Bits(long double x) { return __builtin_bit_cast(u128, static_cast<__float128>(x)); }
u128 Bits(__float128 x) { return __builtin_bit_cast(u128, x); }
long double Value(u128 bits) { return static_cast<long double>(__builtin_bit_cast(__float128, bits)); }

bool SameExtended(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0; // the 80 bits, so the sign of a zero counts
}

std::string Hex(long double x)
{
    std::ostringstream text;
    text << std::hexfloat << x;
    return text.str();
}

// Every operation on a and b, emulated and on the unit.
void ExpectSameOperations(long double a, long double b)
{
    const struct {
        const char* name;
        long double emulated, unit;
    } results[] = {
        {"+", Value(extended::Add(Bits(a), Bits(b))), a + b},
        {"-", Value(extended::Subtract(Bits(a), Bits(b))), a - b},
        {"*", Value(extended::Multiply(Bits(a), Bits(b))), a * b},
        {"/", Value(extended::Divide(Bits(a), Bits(b))), a / b},
        {"sqrt", Value(extended::SquareRoot(Bits(a))), std::sqrt(a)},
    };
    for (const auto& result : results)
        if (!SameExtended(result.emulated, result.unit))
            ADD_FAILURE() << Hex(a) << " " << result.name << " " << Hex(b) << ": emulated " << Hex(result.emulated)
                          << ", x87 " << Hex(result.unit);
}

// A random extended value with leading exponent in [low, high].
long double RandomExtended(std::mt19937_64& random, int low, int high)
{
    const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
    const int exponent = low + int(random() % std::uint64_t(high - low + 1));
    const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return (random() & 1) ? -value : value;
}

TEST(ExtendedOps, RandomOperandsOfEveryRangeAsTheUnit)
{
    std::mt19937_64 random(20240601);
    const struct {
        int aLow, aHigh, bLow, bHigh;
    } ranges[] = {
        {-40, 40, -40, 40},          // ordinary sizes
        {0, 0, -140, 0},             // b from a's size down to far below its last bit
        {-16400, -16300, -100, 100}, // subnormal results
        {16300, 16383, -5, 5},       // overflow
    };
    for (const auto& range : ranges)
        for (int i = 0; i < 300000; ++i)
            ExpectSameOperations(RandomExtended(random, range.aLow, range.aHigh),
                                 RandomExtended(random, range.bLow, range.bHigh));
}

// Sums whose exact value lies at, just above or just below half a unit of
// the 64th bit: a rounding to binary128 first would make the last two ties.
TEST(ExtendedOps, SumsAtAndNearTiesRoundOnce)
{
    const long double one = 1.0L, ulp = std::ldexp(1.0L, -63), half = std::ldexp(1.0L, -64);
    const long double cases[][2] = {
        {one, half},                                    // a tie, to even: 1
        {one + ulp, half},                              // a tie, to even: up
        {one, half * (1 + ulp)},                        // just above the tie: up (binary128 would keep the tie)
        {one, -half * (1 + ulp)},                       // just below 1 - half an ulp
        {std::ldexp(1.0L, 60), -std::ldexp(1.0L, -5) * (1 + ulp)}, // far apart, the lost bits only inexact
        {one, -one},                                    // an exact zero is +0
        {-0.0L, -0.0L},
        {-0.0L, 0.0L},
    };
    for (const auto& c : cases)
        ExpectSameOperations(c[0], c[1]);
}

TEST(ExtendedOps, InfinitiesNaNsZerosAndSubnormalsAsTheUnit)
{
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    const long double values[] = {0.0L,
                                  -0.0L,
                                  kInf,
                                  -kInf,
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  -std::numeric_limits<long double>::denorm_min() * 12345,
                                  std::numeric_limits<long double>::min(),
                                  std::numeric_limits<long double>::max(),
                                  1.0L,
                                  -3.0L};
    for (long double a : values)
        for (long double b : values)
            ExpectSameOperations(a, b);
}

// Square roots of values just below and above a power of four (the unit
// sphere's squared lengths lie there), where a double estimate of the root
// is not close enough to start from.
TEST(ExtendedOps, SquareRootsNextToPowersOfFourAsTheUnit)
{
    for (long double power : {1.0L, 4.0L, 0.25L})
        for (int k = 1; k <= 3000; ++k) {
            const long double step = std::ldexp(power, -64) * k;
            ExpectSameOperations(power - step, 1.0L);
            ExpectSameOperations(power + 2 * step, 1.0L);
        }
}

// The compiler writes a long double constant with all 113 bits on
// WebAssembly: an operand is taken rounded to 64 bits, as the x87 unit holds it.
TEST(ExtendedOps, OperandsOfMoreThanSixtyFourBitsAreTakenRounded)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const __float128 wide = static_cast<__float128>(RandomExtended(random, -20, 20)) *
                                (1 + static_cast<__float128>(random() >> 11) * static_cast<__float128>(std::ldexp(1.0, -110)));
        const long double other = RandomExtended(random, -20, 20);
        const long double held = static_cast<long double>(wide);
        ASSERT_TRUE(SameExtended(Value(extended::Add(Bits(wide), Bits(other))), held + other)) << Hex(held);
        ASSERT_TRUE(SameExtended(Value(extended::Multiply(Bits(wide), Bits(other))), held * other)) << Hex(held);
    }
}

} // namespace
