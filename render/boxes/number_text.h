#pragma once

#include <string>
#include <string_view>

// The number in an edit box's text. Leading spaces (the space character only),
// an optional sign, digits with an optional point, an optional exponent
// ("e" or "E", optional sign, at least one digit):
//   ""  -> 0,  "  7" -> 7,  "+7" -> 7,  ".5" -> 0.5,  "12." -> 12,  "1.5e2" -> 150.
// Any other text gives the integer and fraction digits read before the first
// character that does not fit, run together, sign and point ignored:
//   "12x" -> 12,  "1,5" -> 1,  "1.5 " -> 15,  "-2x" -> 2,  "1.5e" -> 15,  "1e5x" -> 1.
// A magnitude beyond the double range raises GlobeError(kFloatOverflow).
double ReadNumber(std::string_view text);

// value in fixed point with two decimals, as the top-edge box shows it: the
// value taken to 18 significant digits, then rounded half away from zero at the
// second decimal, with a "-" for every negative value:
//   1.575 (as a double, just below) -> "1.57",  0.125 -> "0.13",
//   -0.001 -> "-0.00",  -2.5 -> "-2.50".
// From a magnitude of 1e36 on (after the 18-digit step) it takes the form of
// three significant digits and a signed exponent of at least two digits:
//   1e36 -> "1.00E+36",  -4.567e200 -> "-4.57E+200".
std::string FormatFixed2(long double value);

// value as the shortest text that the rule above reads back as value rounded
// to `digits` significant digits, but to no more than `decimals` decimals (the
// digits before the point are always kept): no zeros at the end of the
// decimals, none before the point, no "-" on a zero. The texts the program
// writes into its narrow boxes:
//   (-0.84721, 4, 4) -> "-.8472",  (-5.66604, 4, 4) -> "-5.666",  (124.4666, 4, 4) -> "124.5",
//   (9.2704, 4, 2) -> "9.27",  (90, 4, 2) -> "90",  (-0.00001, 4, 4) -> "0",  (12345.6, 4, 4) -> "12346".
std::string ShortText(double value, int digits, int decimals);
