#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A moment as whole seconds since 1970-01-01T00:00:00Z, negative before it.
// Leap seconds are not counted, as in Unix time. 64 bits hold every year
// from 0000 to 9999, before 1970 and after 2038 alike.
using UtcSeconds = std::int64_t;

// Reads "YYYY-MM-DDTHH:MMZ" or "YYYY-MM-DDTHH:MM:SSZ", a time in UTC:
//   "1970-01-01T00:00Z" -> 0,  "1969-12-31T23:59:59Z" -> -1,
//   "2038-01-19T03:14:08Z" -> 2147483648.
// Any other text, a missing "Z", another offset ("+02:00") or a date that
// does not exist ("2026-02-29") raises GlobeError naming the text.
UtcSeconds ParseUtcMoment(std::string_view text);

// The system clock's moment, to the whole second below.
UtcSeconds UtcNow();

// The moment as "YYYY-MM-DDTHH:MM:SSZ", for years 0000 to 9999.
std::string FormatUtcMoment(UtcSeconds moment);
