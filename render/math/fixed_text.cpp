#include "fixed_text.h"

#include "decimal_chars.h"

std::string FixedText(double value, int decimals, int width)
{
    // The largest double has 309 integer digits; a sign, a point and the decimals follow.
    constexpr std::size_t kLongestIntegerPart = 311;
    std::string text(kLongestIntegerPart + std::size_t(decimals), '\0');
    const char* end = DecimalChars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(std::size_t(end - text.data()));
    if (static_cast<int>(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}
