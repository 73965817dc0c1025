/*
 * Turns UTC text into seconds since 1970 and back, by integer arithmetic on a day count and a
 * second of the day. Parsing goes in three steps: ScanMoment settles the shape of the text, Exists
 * the ranges, and only then does DaysFromCivil count the days. Formatting splits the seconds into
 * the same two parts and takes the date from CivilFromDays, so the two calendar functions must
 * stay exact inverses.
 */
#include "utc_moment.h"

#include "globe_error.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

struct CivilDate {
    std::int64_t year;
    int month; // 1 .. 12
    int day;   // 1 .. 31
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, by
// counting in 400-year eras that start on 1 March (so that the leap day is
// the era year's last day): 1970-01-01 -> 0, 2000-03-01 -> 11017,
// 1969-12-31 -> -1. No library calendar, so no limit at 1970 or 2038.
std::int64_t DaysFromCivil(CivilDate date)
{
    // January and February count to the year before: 1970-01-01 falls in year 1969, as its day 306
    // from 1 March.
    const std::int64_t year = date.year - (date.month <= 2);
    // Division truncates toward zero, so a negative year is lowered first to round down: year -1
    // gives era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;                                       // 0 .. 399
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const std::int64_t dayOfYear = (153 * ((date.month + 9) % 12) + 2) / 5 + date.day - 1; // 0 .. 365, from 1 March
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468; // 719468: days from 0000-03-01 to 1970-01-01
}

// The inverse of DaysFromCivil.
CivilDate CivilFromDays(std::int64_t days)
{
    const std::int64_t shifted = days + 719'468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const std::int64_t dayOfEra = shifted - era * 146'097;
    // Takes the leap days out before dividing by 365, or a leap year's last day would land in the
    // next year: day 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeapYear(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(std::int64_t year, int month)
{
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[std::size_t(month - 1)];
}

// Reads the text left to right: fixed-width digit fields and literal characters.
class MomentScanner {
public:
    explicit MomentScanner(std::string_view text) : text_(text) {}

    std::optional<int> number(std::size_t digits)
    {
        if (pos_ + digits > text_.size())
            return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        // Moves on only once the whole field is read, so a failed read leaves the position where
        // it was.
        pos_ += digits;
        return value;
    }
    bool literal(char c)
    {
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct MomentFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

std::optional<MomentFields> ScanMoment(std::string_view text)
{
    MomentScanner scan(text);
    MomentFields f;
    const auto field = [&](int& value, std::size_t digits) {
        const std::optional<int> number = scan.number(digits);
        value = number.value_or(-1);
        return number.has_value();
    };
    const bool dateAndTime = field(f.year, 4) && scan.literal('-') && field(f.month, 2) && scan.literal('-') &&
                             field(f.day, 2) && scan.literal('T') && field(f.hour, 2) && scan.literal(':') &&
                             field(f.minute, 2);
    if (!dateAndTime)
        return std::nullopt;
    // Seconds may be left out and then stay 0, but a colon commits the text to two more digits.
    if (scan.literal(':') && !field(f.second, 2))
        return std::nullopt;
    if (!scan.literal('Z') || !scan.atEnd())
        return std::nullopt;
    return f;
}

bool Exists(const MomentFields& f)
{
    // The month is checked before DaysInMonth uses it as an index. Lower bounds for the time are
    // not needed, since scanned digits cannot give a negative number. A second of 60 is refused.
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= DaysInMonth(f.year, f.month) && f.hour <= 23 &&
           f.minute <= 59 && f.second <= 59;
}

} // namespace

UtcSeconds ParseUtcMoment(std::string_view text)
{
    const std::optional<MomentFields> f = ScanMoment(text);
    if (!f || !Exists(*f))
        throw GlobeError("--sun-at needs \"now\" or a UTC time such as 2026-06-21T12:00:00Z, not \"" +
                         std::string(text) + "\"");
    const std::int64_t days = DaysFromCivil({f->year, f->month, f->day});
    return days * kSecondsPerDay + f->hour * 3600 + f->minute * 60 + f->second;
}

std::string FormatUtcMoment(UtcSeconds moment)
{
    // Rounds down before 1970 too, so that the second of the day is never negative: -1 gives day
    // -1 and second 86399, which is 23:59:59.
    const std::int64_t days = moment >= 0 ? moment / kSecondsPerDay : -((-moment + kSecondsPerDay - 1) / kSecondsPerDay);
    const std::int64_t second = moment - days * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);
    char text[64]; // room for any 64-bit fields, though years stay 0000 to 9999
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lldZ", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<long long>(second / 3600), static_cast<long long>(second / 60 % 60),
                  static_cast<long long>(second % 60));
    return text;
}

UtcSeconds UtcNow()
{
    using namespace std::chrono;
    // A cast would truncate toward zero and so round up a clock set before 1970; floor does not.
    return floor<seconds>(system_clock::now()).time_since_epoch().count();
}
