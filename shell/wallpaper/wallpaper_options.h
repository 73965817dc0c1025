#pragma once

#include "look_at.h"

#include <optional>
#include <string>
#include <string_view>

// What `globe --wallpaper` is asked to do.
struct WallpaperOptions {
    bool fileOnly = false;  // --wallpaper-file-only: write the pictures and print their paths, set nothing
    bool once = false;      // --once: renew once and end
    int everyMinutes = 10;  // --every MINUTES: the period of the renewals while it keeps running
    // --look-at PLACE: the place at the globe's centre, and its text as given
    // (for an installed session); none: the local side (DefaultLookAt).
    std::optional<LookAt> lookAt;
    std::string lookAtText;
};

// The periods --every takes: a whole number of minutes from one to a day.
inline constexpr int kLongestPeriodMinutes = 24 * 60;

// "10" -> 10. Anything but the digits of a number in 1 .. kLongestPeriodMinutes
// ("0", "-5", "ten", "1.5", "", "1441") raises GlobeError:
//   --every takes a whole number of minutes from 1 to 1440, not "ten"
int ParseEveryMinutes(std::string_view text);
