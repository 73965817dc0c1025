#pragma once

#include "utc_moment.h"

#include <string>

// The texts of the sun's latitude and longitude boxes that put the sun in the
// zenith over the point where it stands at a moment: degrees to hundredths,
// four significant digits at most, as the shortest text the boxes' number
// rule reads back as the number shown (ShortText). A sun a hair west of 0 is
// written "0", as a user would type it:
//   2026-06-21T12:00:00Z -> "23.44", ".46";  2026-12-21T20:50Z -> "-23.44", "-132.9".
struct SunBoxTexts {
    std::string latitude;
    std::string longitude;
};

SunBoxTexts SunBoxTextsAt(UtcSeconds moment);
