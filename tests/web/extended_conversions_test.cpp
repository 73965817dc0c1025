// The conversions between float or double and WebAssembly's long double
// (web/extended/extended_conversions.h) beside the compiler's to and from
// __float128, which holds the same binary128 values: normal, subnormal,
// rounded at and near ties, overflowing, infinite and NaN.

#include "extended_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using extended::u128;

// Comparing patterns instead of values tells -0 from +0, which == would not.
u128 Bits(__float128 x) { return __builtin_bit_cast(u128, x); }
__float128 Quad(u128 bits) { return __builtin_bit_cast(__float128, bits); }

// A float's 32 bits are zero-extended, so comparing them with the 64-bit result of Narrowed also
// requires its upper half to be zero.
template <typename Narrow>
std::uint64_t NarrowBits(Narrow x)
{
    if constexpr (sizeof(Narrow) == 8)
        return __builtin_bit_cast(std::uint64_t, x);
    else
        return __builtin_bit_cast(std::uint32_t, x);
}

// The pattern sits in the low bits of `bits`. Every float and double fits binary128 exactly, so
// the compiler's cast involves no rounding and the two patterns must match.
template <typename Narrow>
void ExpectSameWidening(std::uint64_t bits, extended::NarrowFormat format)
{
    Narrow x;
    // For a float this copies the first four bytes, which are the low half on a little-endian
    // machine.
    std::memcpy(&x, &bits, sizeof(Narrow));
    const __float128 expected = static_cast<__float128>(x);
    const __float128 widened = Quad(extended::Widened(bits, format));
    // A NaN passes on being a NaN alone; its sign and payload are not compared.
    if (std::isnan(x))
        EXPECT_TRUE(widened != widened) << std::hex << bits;
    else
        EXPECT_EQ(Bits(widened), Bits(expected)) << std::hex << bits;
}

// The expected value is the compiler's own cast straight from binary128. A NaN need only stay a
// NaN; anything else must match in every bit, the sign of a zero included.
template <typename Narrow>
void ExpectSameNarrowing(u128 value, extended::NarrowFormat format)
{
    const Narrow expected = static_cast<Narrow>(Quad(value));
    const std::uint64_t narrowed = extended::Narrowed(value, format);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(std::bit_cast<Narrow>(static_cast<std::conditional_t<sizeof(Narrow) == 8, std::uint64_t,
                                                                                    std::uint32_t>>(narrowed))));
    else
        EXPECT_EQ(narrowed, NarrowBits(expected)) << std::hex << std::uint64_t(value >> 64) << " "
                                                  << std::uint64_t(value);
}

TEST(ExtendedConversions, WideningEveryKindOfNumberIsExact)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        ExpectSameWidening<double>(random(), extended::kDoubleFormat);
        ExpectSameWidening<float>(random() & 0xffffffffu, extended::kFloatFormat);
        // The mask keeps the sign and fraction and clears the exponent field. Plain random bits
        // have a zero exponent only once in 2048 draws for a double, once in 256 for a float.
        ExpectSameWidening<double>(random() & 0x800fffffffffffffu, extended::kDoubleFormat); // subnormal
        ExpectSameWidening<float>(random() & 0x807fffffu, extended::kFloatFormat);
    }
    // Single patterns that random draws would practically never hit.
    for (double x : {0.0, -0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN()})
        ExpectSameWidening<double>(std::bit_cast<std::uint64_t>(x), extended::kDoubleFormat);
}

TEST(ExtendedConversions, NarrowingRoundsOnceAsTheCompiler)
{
    std::mt19937_64 random(6);
    for (int i = 0; i < 200000; ++i) {
        // Any exponent near each format's range, and fractions that end in a
        // tie or next to it as often as not.
        const int exponent = int(random() % 2400) - 1200;
        std::uint64_t lo = random();
        if (i % 3 == 0)
            lo &= ~((std::uint64_t(1) << 60) - 1) | (std::uint64_t(1) << 59); // a double's tie
        if (i % 3 == 1)
            lo = (lo & ~((std::uint64_t(1) << 29) - 1)) | (std::uint64_t(1) << 28); // a float's tie in the high word
        // Sign, biased exponent and the upper 48 of the 112 fraction bits. The biased exponent
        // runs from 15183 to 17582, so it stays inside its 15 bits and every value is a normal
        // binary128 number.
        const std::uint64_t hi =
            (random() & (std::uint64_t(1) << 63)) | (std::uint64_t(exponent + 16383) << 48) | (random() & 0xffffffffffffu);
        const u128 value = (u128(hi) << 64) | lo;
        ExpectSameNarrowing<double>(value, extended::kDoubleFormat);
        ExpectSameNarrowing<float>(value, extended::kFloatFormat);
    }
    const __float128 infinity = __float128(std::numeric_limits<double>::infinity());
    // 1e300 * 1e300 is finite in binary128 but overflows both formats. Half the smallest double,
    // 2^-1075, ties between 0 and 2^-1074 and goes to the even 0; three quarters of it rounds up
    // to 2^-1074.
    for (__float128 x : {__float128(0), -__float128(0), __float128(1) / 3, __float128(1e300) * 1e300, infinity,
                         -infinity, infinity - infinity, Quad(extended::kQuietNaN),
                         __float128(std::numeric_limits<double>::denorm_min()) / 2,
                         __float128(std::numeric_limits<double>::denorm_min()) * 0.75})
    {
        ExpectSameNarrowing<double>(Bits(x), extended::kDoubleFormat);
        ExpectSameNarrowing<float>(Bits(x), extended::kFloatFormat);
    }
}

} // namespace
