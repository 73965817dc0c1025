// long double on WebAssembly as on x86-64. The compiler makes a long double a
// binary128 and calls these routines of its run-time library for the four
// operations, and the C library's for the functions; defined here, they
// replace the library's, so that every long double of the program is computed
// as the x87 unit computes it (extended_ops.h, extended_functions.h).
// Comparisons and conversions are exact or rounded once in both formats
// alike; those between float or double and long double are defined here
// only to be quicker than the library's (extended_conversions.h). The
// optimizer is kept from doing long double operations in double precision by
// a compiler plugin (keep_extended_pass.cpp).

#include "extended_conversions.h"
#include "extended_functions.h"
#include "extended_ops.h"

#include <cstdint>

namespace {

using extended::u128;

u128 Bits(long double x) { return __builtin_bit_cast(u128, x); }
long double Value(u128 bits) { return __builtin_bit_cast(long double, bits); }

} // namespace

extern "C" {

long double __addtf3(long double a, long double b) { return Value(extended::Add(Bits(a), Bits(b))); }
long double __subtf3(long double a, long double b) { return Value(extended::Subtract(Bits(a), Bits(b))); }
long double __multf3(long double a, long double b) { return Value(extended::Multiply(Bits(a), Bits(b))); }
long double __divtf3(long double a, long double b) { return Value(extended::Divide(Bits(a), Bits(b))); }

long double __extenddftf2(double x)
{
    return Value(extended::Widened(__builtin_bit_cast(std::uint64_t, x), extended::kDoubleFormat));
}
long double __extendsftf2(float x)
{
    return Value(extended::Widened(__builtin_bit_cast(std::uint32_t, x), extended::kFloatFormat));
}
double __trunctfdf2(long double x)
{
    return __builtin_bit_cast(double, extended::Narrowed(Bits(x), extended::kDoubleFormat));
}
float __trunctfsf2(long double x)
{
    return __builtin_bit_cast(float, std::uint32_t(extended::Narrowed(Bits(x), extended::kFloatFormat)));
}

// The widenings the compiler plugin (keep_extended_pass.cpp) calls.
long double __globe_widen_float(float x) { return __extendsftf2(x); }
long double __globe_widen_double(double x) { return __extenddftf2(x); }

long double sqrtl(long double x) { return Value(extended::SquareRoot(Bits(x))); }
long double sinl(long double x) { return extended::Sin(x); }
long double cosl(long double x) { return extended::Cos(x); }
long double atanl(long double x) { return extended::Atan(x); }
long double logl(long double x) { return extended::Log(x); }
long double expl(long double x) { return extended::Exp(x); }
long double powl(long double x, long double y) { return extended::Pow(x, y); }

} // extern "C"
