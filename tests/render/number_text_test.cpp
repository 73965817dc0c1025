#include "number_text.h"
#include "top_edge.h"

#include "expect_globe_error.h"
#include "fixed_text.h"
#include "support/c_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct NumberCase {
    std::string text;
    double value;
};

// Texts that follow the rule give their value; any other text gives the
// integer and fraction digits read before the first misfit, run together.
TEST(ReadNumberTest, TextsAndTheirValues)
{
    const NumberCase cases[] = {
        {"", 0},          {"  7", 7},      {"+7", 7},         {".5", 0.5},        {"12.", 12},
        {"1.5e2", 150},   {"1.5E-2", 0.015}, {"-1.2", -1.2},  {"2.5", 2.5},       {"1.57", 1.57},
        {"1e+2", 100},    {".", 0},        {"e5", 0},         {"1e308", 1e308},   {"1e-400", 0},
        {"1e-99999", 0},  {"0e99999", 0},  {"-", 0},          {"   ", 0},
        // Texts that do not follow the rule.
        {"1,5", 1},       {"1.5 ", 15},    {"12x", 12},       {"-2x", 2},         {"1.5e", 15},
        {"1e5x", 1},      {"1e", 1},       {"1.5e+", 15},     {"\t7", 0},         {"7\t", 7},
        {"12 34", 12},    {"1.2.3", 12},   {"+-1", 0},        {"-12.75kg", 1275},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// The digits gather in extended precision, then one division by 10^4, then
// rounding to double: the .0001 is lost in extended, and the double rounding
// of 2^53 + 1 goes to even, below the value itself.
TEST(ReadNumberTest, DigitsAreGatheredInExtendedPrecision)
{
    EXPECT_EQ(ReadNumber("9007199254740993.0001"), 9007199254740992.0);
    EXPECT_EQ(ReadNumber("9007199254740995"), 9007199254740996.0);
}

TEST(ReadNumberTest, MagnitudesBeyondTheDoubleRangeRaiseOverflow)
{
    for (const std::string& text :
         {std::string("1e400"), std::string("1e309"), std::string("-1e400"), std::string("1e99999"),
          std::string("1") + std::string(4999, '0'), std::string("1") + std::string(4999, '0') + "x"})
        ExpectGlobeError([&] { ReadNumber(text); }, kFloatOverflow);
}

TEST(ReadNumberTest, ManyDigits)
{
    EXPECT_EQ(ReadNumber(std::string(5000, '0') + "42"), 42);
    EXPECT_EQ(ReadNumber("0." + std::string(4990, '0') + "1"), 0);
    EXPECT_DOUBLE_EQ(ReadNumber("1" + std::string(300, '0') + "e-300"), 1.0);
}

struct FormatCase {
    long double value;
    std::string text;
};

// Two decimals after taking the value to 18 significant digits, rounding half
// away from zero; "-" for every negative value. The same texts whatever the
// C library's locale says the decimal separator is.
TEST(FormatFixed2Test, TextsOfValuesInEveryLocale)
{
    const FormatCase cases[] = {
        {1.575, "1.57"},       {1.575L, "1.58"},    {0.75, "0.75"},       {0.125, "0.13"},
        {-0.001, "-0.00"},     {-2.5, "-2.50"},     {0.0, "0.00"},        {0.005, "0.01"},
        {0.0049, "0.00"},      {-9.995, "-9.99"},   {9.999, "10.00"},     {1234567.891, "1234567.89"},
        {1e20, "100000000000000000000.00"},
        {1e35, "99999999999999996900000000000000000.00"},
        {1e36L, "1.00E+36"},   {1e36, "1.00E+36"},  {-4.567e200L, "-4.57E+200"}, {9.996e40L, "1.00E+41"},
    };
    for (const char* locale : kDecimalSeparatorLocales) {
        const CLocale inLocale(locale);
        ASSERT_TRUE(inLocale.set()) << locale << " is not installed (scripts/install-deps.sh generates it)";
        for (const FormatCase& c : cases)
            EXPECT_EQ(FormatFixed2(c.value), c.text) << c.text << " in " << locale;
        EXPECT_EQ(FixedText(2.0 / 3, 3, 7), "  0.667") << locale;
        EXPECT_EQ(FixedText(-0.25, 1), "-0.2") << locale;
    }
}

struct ShortCase {
    double value;
    int digits, decimals;
    std::string text;
};

// The texts a gesture and the "now" box write: rounded to the digits and
// decimals asked for, then as short as the number rule allows.
TEST(ShortTextTest, RoundedThenShortest)
{
    const ShortCase cases[] = {
        {-0.84721, 4, 4, "-.8472"}, {-5.66604, 4, 4, "-5.666"}, {124.4666, 4, 4, "124.5"},
        {9.2704, 4, 2, "9.27"},     {90, 4, 2, "90"},           {-90, 4, 2, "-90"},
        {-0.00001, 4, 4, "0"},      {0.0, 4, 4, "0"},           {12345.6, 4, 4, "12346"},
        {0.5, 4, 2, ".5"},          {-2.0, 4, 4, "-2"},         {9.99996, 4, 4, "10"},
        {0.012345, 4, 4, ".0123"},  {-199.96, 4, 4, "-200"},    {-132.9351, 4, 2, "-132.9"},
        {0.4561, 4, 2, ".46"},      {-0.004, 4, 2, "0"},        {100.0, 4, 4, "100"},
    };
    for (const ShortCase& c : cases)
        EXPECT_EQ(ShortText(c.value, c.digits, c.decimals), c.text) << c.value;
}

// Over the windows a zoom reaches: never more than four digits (what the
// narrow boxes show whole), and the number read back lies within half a unit
// of the fourth significant digit (or of the fourth decimal below 1).
TEST(ShortTextTest, FourDigitsWithinHalfTheirLastPlace)
{
    for (double value = -400; value < 400; value += 0.0137) {
        const std::string text = ShortText(value, 4, 4);
        EXPECT_LE(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }), 4) << text;
        const int integerDigits = std::fabs(value) < 1 ? 0 : int(std::floor(std::log10(std::fabs(value)))) + 1;
        EXPECT_LE(std::fabs(ReadNumber(text) - value), 0.5 * std::pow(10.0, integerDigits - 4) * (1 + 1e-9)) << text;
    }
}

struct TopEdgeCase {
    double x1, x2, y1;
    int width, height;
    std::string text;
};

TEST(ComputeY2Test, TopEdgeAndItsText)
{
    const TopEdgeCase cases[] = {
        {-1.2, 2.5, -1.2, 1024, 768, "1.57"},
        {0, 1, 0, 1024, 768, "0.75"},
        {0, 1, 0, 1024, 128, "0.13"},
        {2.5, -1.2, 0.0, 1024, 768, "-2.77"},
    };
    for (const TopEdgeCase& c : cases)
        EXPECT_EQ(FormatFixed2(ComputeY2(c.x1, c.x2, c.y1, c.width, c.height)), c.text) << c.text;
    EXPECT_EQ(ComputeY2(-1.2, 2.5, -1.2, 1024, 768), 1.575);
    EXPECT_EQ(ComputeY2(0, 1, 0, 1024, 128), 0.125);
}

// 2e308 times 3/4 fits a double only because the difference is held in
// extended.
TEST(ComputeY2Test, RangeAndFaults)
{
    EXPECT_DOUBLE_EQ(ComputeY2(-1e308, 1e308, 0, 1024, 768), 1.5e308);
    ExpectGlobeError([] { ComputeY2(-1e308, 1e308, 0, 1, 2); }, kFloatOverflow);
    ExpectGlobeError([] { ComputeY2(0, 1, 0, 0, 768); }, kDivisionByZero);
}

} // namespace
