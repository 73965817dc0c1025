#include "number_text.h"

#include "decimal_chars.h"
#include "globe_error.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kFirstExponentForm = 36;

// A value as its 18 significant digits d0 d1 ... d17 and the decimal exponent
// of d0: 0.125 is "125000000000000000" with exponent -1.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The 18 digits rounded to nearest from the exact binary value. DecimalChars
// writes "d.ddd...e+XX" with a one-byte point whatever the locale, so the
// digits and the exponent lie at fixed places: 0.125 is
// "1.25000000000000000e-01".
Decimal ToDecimal(long double value)
{
    char text[64];
    const char* end =
        DecimalChars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1);
    const char* exponent = text + kSignificantDigits + 2;
    if (*exponent == '+')
        ++exponent;
    Decimal decimal;
    decimal.negative = value < 0;
    decimal.digits = std::string(1, text[0]) + std::string(text + 2, kSignificantDigits - 1);
    std::from_chars(exponent, end, decimal.exponent);
    return decimal;
}

// Adds one to a string of decimal digits; "99" becomes "100".
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The first `kept` digits, rounded half away from zero on the digit after
// them (zeros lie beyond the 18, and before d0 when kept is negative).
std::string RoundTo(const Decimal& decimal, int kept)
{
    if (kept >= kSignificantDigits)
        return decimal.digits + std::string(kept - kSignificantDigits, '0');
    std::string digits = kept > 0 ? decimal.digits.substr(0, kept) : std::string();
    const char next = kept >= 0 ? decimal.digits[kept] : '0';
    if (next >= '5')
        Increment(digits);
    return digits;
}

// Hundredths as "i.dd": "157" is "1.57", "" and "0" are "0.00".
std::string Fixed(const Decimal& decimal)
{
    std::string hundredths = RoundTo(decimal, decimal.exponent + 3);
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    hundredths.insert(hundredths.size() - 2, 1, '.');
    return hundredths;
}

// "d.ddE+X", only ever used from exponent 36 on: 1e36 is "1.00E+36".
std::string Exponential(const Decimal& decimal)
{
    std::string digits = RoundTo(decimal, 3);
    int exponent = decimal.exponent;
    if (digits.size() > 3) {
        digits.pop_back();
        ++exponent;
    }
    return digits.substr(0, 1) + "." + digits.substr(1) + "E+" + std::to_string(exponent);
}

} // namespace

std::string FormatFixed2(long double value)
{
    if (std::isnan(value))
        throw GlobeError(kInvalidOperation);
    if (std::isinf(value))
        throw GlobeError(kFloatOverflow);
    const Decimal decimal = ToDecimal(value);
    const std::string text = decimal.exponent >= kFirstExponentForm ? Exponential(decimal) : Fixed(decimal);
    return (decimal.negative ? "-" : "") + text;
}
