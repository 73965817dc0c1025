#pragma once

#include "utc_moment.h"

#include <string>
#include <string_view>

// The sun of --sun-at: the line that tells where it stands, and the texts
// that go into the sun's latitude and longitude boxes, so that the run is
// the one a user gets by typing those numbers.
struct SunAtPlacement {
    std::string line; // "sun at 2026-06-21T12:00:00Z: latitude 23.44, longitude .46"
    std::string latitudeText;
    std::string longitudeText;
};

// momentText is "now" (then `now` is the moment) or a UTC time as
// ParseUtcMoment reads it; another text raises GlobeError.
SunAtPlacement PlaceSunAt(std::string_view momentText, UtcSeconds now);
