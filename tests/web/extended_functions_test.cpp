// The elementary functions that WebAssembly's long double is given
// (web/extended/extended_functions.h), beside this machine's C library on the
// kinds of arguments the program gives them. Both aim at the value rounded
// to 64 bits; the library misses it by up to an ulp, the double-double
// functions practically never, so they may differ by one ulp, never more.
// What the program makes of them is the same (agreement_test.cpp).

#include "extended_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace {

// How many units of the 64th bit a lies from b.
long double UlpsApart(long double a, long double b)
{
    if (a == b)
        return 0.0L;
    const long double ulp = std::ldexp(1.0L, std::ilogb(b) - 63);
    return std::fabs(a - b) / ulp;
}

std::string Hex(long double x)
{
    std::ostringstream text;
    text << std::hexfloat << x;
    return text.str();
}

template <typename Emulated, typename Library>
void ExpectWithinAnUlp(const char* name, long double x, Emulated emulated, Library library)
{
    const long double mine = emulated(x), theirs = library(x);
    if (!(UlpsApart(mine, theirs) <= 1.0L))
        ADD_FAILURE() << name << "(" << Hex(x) << "): " << Hex(mine) << " beside the library's " << Hex(theirs);
}

TEST(ExtendedFunctions, WithinAnUlpOfTheLibraryOnTheProgramsArguments)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 200000; ++i) {
        const double angle = (2 * unit(random) - 1) * 7.0; // radians of the viewer and the sun
        ExpectWithinAnUlp("sin", angle, extended::Sin, [](long double x) { return sinl(x); });
        ExpectWithinAnUlp("cos", angle, extended::Cos, [](long double x) { return cosl(x); });
        const long double quotient = static_cast<long double>(2 * unit(random) - 1) / (unit(random) + 1e-6);
        ExpectWithinAnUlp("atan", quotient, extended::Atan, [](long double x) { return atanl(x); });
        const double cosine = 0.1 + 0.9 * unit(random); // the light factors' cosines
        ExpectWithinAnUlp("log", cosine, extended::Log, [](long double x) { return logl(x); });
        const long double exponent = -40 * unit(random);
        ExpectWithinAnUlp("exp", exponent, extended::Exp, [](long double x) { return expl(x); });
    }
    for (int n = 28; n <= 4932; n += 7) // the powers of ten the number rule takes
        ExpectWithinAnUlp(
            "pow", n, [](long double x) { return extended::Pow(10.0L, x); },
            [](long double x) { return powl(10.0L, x); });
}

TEST(ExtendedFunctions, EdgesAsTheLibrary)
{
    EXPECT_EQ(extended::Sin(0.0L), 0.0L);
    EXPECT_TRUE(std::signbit(extended::Sin(-0.0L)));
    EXPECT_EQ(extended::Cos(0.0L), 1.0L);
    EXPECT_EQ(extended::Sin(1e-30L), 1e-30L);
    EXPECT_EQ(extended::Log(1.0L), 0.0L);
    EXPECT_EQ(extended::Log(0.0L), -HUGE_VALL);
    EXPECT_TRUE(std::isnan(extended::Log(-1.0L)));
    EXPECT_EQ(extended::Exp(0.0L), 1.0L);
    EXPECT_EQ(extended::Exp(12000.0L), HUGE_VALL);
    EXPECT_EQ(extended::Exp(-12000.0L), 0.0L);
    EXPECT_EQ(extended::Atan(HUGE_VALL), atanl(HUGE_VALL));
    EXPECT_EQ(extended::Atan(-1e4000L), atanl(-1e4000L));
    EXPECT_EQ(extended::Pow(10.0L, 0.0L), 1.0L);
    EXPECT_EQ(extended::Pow(10.0L, 5000.0L), HUGE_VALL);
    EXPECT_EQ(extended::Pow(10.0L, -5000.0L), 0.0L);
    EXPECT_EQ(extended::Pow(10.0L, 27.0L), 1e27L);
}

} // namespace
