#pragma once

#include "utc_moment.h"

// The point of the Earth where the sun stands in the zenith at a moment, in
// degrees: latitude north positive, longitude east positive in -180 .. 180.
struct SubsolarPoint {
    double latitude = 0;
    double longitude = 0;
};

// By NOAA's solar-position formulas (Meeus' low-accuracy sun with the
// equation of time), good to about 0.01 degrees from 1800 to 2100.
SubsolarPoint SubsolarPointAt(UtcSeconds moment);
