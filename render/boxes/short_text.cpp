/*
 * Formats a number with at most the given decimals, fewer when its integer part already uses up
 * the wanted digits, then strips the zeros that carry nothing.
 */
#include "number_text.h"

#include "fixed_text.h"

#include <algorithm>

namespace {

// The digits before the point of a fixed-point text, a lone "0" not counted:
// "-124.4666" has 3, "0.8472" none.
int IntegerDigits(const std::string& fixed)
{
    const std::size_t sign = fixed.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    const int digits = int(point - sign);
    return digits == 1 && fixed[sign] == '0' ? 0 : digits;
}

// "-0.8400" becomes "-.84", "90.00" "90", "-0.0000" "0".
std::string Shortened(std::string fixed)
{
    // Without a point the trailing zeros belong to the integer: "100" would become "1".
    if (fixed.find('.') != std::string::npos) {
        fixed.erase(fixed.find_last_not_of('0') + 1);
        if (fixed.ends_with('.'))
            fixed.pop_back();
    }
    const std::size_t sign = fixed.starts_with('-') ? 1 : 0;
    if (fixed.compare(sign, 2, "0.") == 0)
        fixed.erase(sign, 1);
    if (fixed == "-0" || fixed.empty())
        return "0";
    return fixed;
}

} // namespace

std::string ShortText(double value, int digits, int decimals)
{
    std::string fixed = FixedText(value, decimals);
    // With 4 digits and 4 decimals, "124.4666" has 3 integer digits and keeps 1 decimal.
    const int needed = std::clamp(digits - IntegerDigits(fixed), 0, decimals);
    if (needed < decimals)
        fixed = FixedText(value, needed);
    return Shortened(fixed);
}
