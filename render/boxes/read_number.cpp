#include "number_text.h"

#include "extended_math.h"

#include <cmath>

namespace {

// A cap on the exponent far beyond every over- and underflow, so that its
// digits never overflow the integer that holds them.
constexpr long long kExponentCap = 1'000'000'000'000'000LL;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a text front to back. The integer and fraction digits are gathered
// into one whole number in extended precision, each digit as value * 10 +
// digit; a number beyond even the extended range raises kFloatOverflow.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }

    void skipSpaces()
    {
        while (!atEnd() && text_[pos_] == ' ')
            ++pos_;
    }

    bool readSign()
    {
        if (atEnd() || (text_[pos_] != '+' && text_[pos_] != '-'))
            return false;
        return text_[pos_++] == '-';
    }

    // The digits up to the first non-digit; returns how many were read.
    long long readDigits()
    {
        long long count = 0;
        for (; !atEnd() && IsDigit(text_[pos_]); ++pos_, ++count) {
            digits_ = digits_ * 10 + (text_[pos_] - '0');
            if (std::isinf(digits_))
                throw GlobeError(kFloatOverflow);
        }
        return count;
    }

    bool readPoint()
    {
        if (atEnd() || text_[pos_] != '.')
            return false;
        ++pos_;
        return true;
    }

    // "e" or "E", an optional sign and at least one digit; without a digit
    // nothing counts as read, and the text then does not end here.
    long long readExponent()
    {
        if (atEnd() || (text_[pos_] != 'e' && text_[pos_] != 'E'))
            return 0;
        std::size_t pos = pos_ + 1;
        const bool negative = pos < text_.size() && text_[pos] == '-';
        if (pos < text_.size() && (text_[pos] == '+' || text_[pos] == '-'))
            ++pos;
        if (pos == text_.size() || !IsDigit(text_[pos]))
            return 0;
        long long exponent = 0;
        for (; pos < text_.size() && IsDigit(text_[pos]); ++pos)
            exponent = exponent < kExponentCap ? exponent * 10 + (text_[pos] - '0') : kExponentCap;
        pos_ = pos;
        return negative ? -exponent : exponent;
    }

    long double digits() const { return digits_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    long double digits_ = 0.0L;
};

// 10^n; exact up to 10^27, the largest power of ten an extended holds exactly.
long double PowerOfTen(long long n)
{
    constexpr long long kLargestExact = 27;
    if (n > kLargestExact)
        return std::pow(10.0L, static_cast<long double>(n));
    long double power = 1.0L;
    for (long long i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// value * 10^exponent, as one multiplication or division. Powers beyond the
// extended range: a positive one overflows (value is at least 1); a negative
// one is divided in steps, the result then lies far below the double range.
long double ScaleByPowerOfTen(long double value, long long exponent)
{
    constexpr long long kStep = 4900;
    if (value == 0.0L || exponent == 0)
        return value;
    if (exponent > 0)
        return value * PowerOfTen(exponent);
    for (; exponent < -kStep && value != 0.0L; exponent += kStep)
        value /= PowerOfTen(kStep);
    return value / PowerOfTen(-exponent);
}

} // namespace

double ReadNumber(std::string_view text)
{
    NumberScanner scanner(text);
    scanner.skipSpaces();
    const bool negative = scanner.readSign();
    scanner.readDigits();
    long long fractionDigits = 0;
    if (scanner.readPoint())
        fractionDigits = scanner.readDigits();
    const long long exponent = scanner.readExponent();
    if (!scanner.atEnd())
        return ToDouble(scanner.digits());
    const long double magnitude = ScaleByPowerOfTen(scanner.digits(), exponent - fractionDigits);
    return ToDouble(negative ? -magnitude : magnitude);
}
