#pragma once

#include <string>

// value in fixed point with that many decimals, rounded to nearest, with a
// point whatever the C library's locale says: FixedText(2.0 / 3, 3) is
// "0.667", FixedText(-0.5, 1) "-0.5". A width pads it on the left with
// spaces, as "%10.3f" does.
std::string FixedText(double value, int decimals, int width = 0);
