#pragma once

// The elementary functions of long double as x86-64's C library gives them,
// for WebAssembly, whose C library computes its long double functions in
// double precision (or in binary128, which the program never holds): each is
// worked out in double-double arithmetic (about 106 bits) and rounded once to
// the 64 bits of an extended value, the result the x87 library aims at. The
// native tests run them beside that library.
//
// The arguments the program gives: angles of a few turns for the sine and
// the cosine (exact reduction up to about 2^30 radians), any argument for the
// arctangent, positive ones for the logarithm, the exponentials of light
// factors and powers of ten. Powers of a base that is not positive and
// finite come from double precision.

namespace extended {

long double Sin(long double x);
long double Cos(long double x);
long double Atan(long double x);
long double Log(long double x);
long double Exp(long double x);
long double Pow(long double x, long double y);

} // namespace extended
