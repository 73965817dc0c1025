#pragma once

#include <charconv>
#include <cstdio>

// A floating-point number as decimal characters, fixed or scientific, with a
// point whatever the locale, into [first, last); returns the end of what it
// wrote. std::to_chars where the standard library has it for floating point.
// WebAssembly's library has not: there the C library's printf writes the
// number, whose locale a page never changes from "C", and a long double is
// written as the double it holds (every caller hands it one).
#if defined(__cpp_lib_to_chars)
template <typename Real>
char* DecimalChars(char* first, char* last, Real value, std::chars_format format, int precision)
{
    return std::to_chars(first, last, value, format, precision).ptr;
}
#else
inline char* DecimalChars(char* first, char* last, double value, std::chars_format format, int precision)
{
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
    const int length = std::snprintf(first, std::size_t(last - first), pattern, precision, value);
    return length < 0 || length >= last - first ? last : first + length;
}
#endif
