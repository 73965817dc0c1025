/*
 * Turns the text given to --every into minutes, or throws.
 */
#include "wallpaper_options.h"

#include "globe_error.h"

#include <algorithm>
#include <cctype>
#include <string>

int ParseEveryMinutes(std::string_view text)
{
    // Four characters are enough for 1440 and keep stoi from overflowing: "0010" gives 10, "00010"
    // is refused. Bad text becomes 0, which the range check below rejects.
    const bool digits = !text.empty() && text.size() <= 4 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    const int minutes = digits ? std::stoi(std::string(text)) : 0;
    if (minutes < 1 || minutes > kLongestPeriodMinutes)
        throw GlobeError("--every takes a whole number of minutes from 1 to " + std::to_string(kLongestPeriodMinutes) +
                         ", not \"" + std::string(text) + "\"");
    return minutes;
}
