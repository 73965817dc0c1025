#pragma once

#include "utc_moment.h"

#include <string>

// The texts of the sun's latitude and longitude boxes that put the sun in the
// zenith over the point where it stands at a moment: degrees with four
// decimals and a point, read back by the boxes' number rule as the numbers
// shown. A sun a hair west of 0 is written "0.0000", as a user would type it:
//   2026-06-21T12:00:00Z -> "23.4381", "0.4561".
struct SunBoxTexts {
    std::string latitude;
    std::string longitude;
};

SunBoxTexts SunBoxTextsAt(UtcSeconds moment);
