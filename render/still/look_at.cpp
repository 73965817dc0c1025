#include "look_at.h"

#include "extended_math.h"
#include "fixed_text.h"
#include "globe_error.h"
#include "number_text.h"
#include "tex_coords.h"
#include "texel_column.h"
#include "turn_by_columns.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace {

constexpr double kObserverLongitude = 1.0; // degrees; the program's viewer stands there
constexpr std::string_view kLocalSideLatitude = "20";

GlobeError LookAtError(std::string_view text)
{
    return GlobeError("--look-at needs \"sun\" or a latitude and a longitude in degrees such as 47.5,19, not \"" +
                      std::string(text) + "\"");
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Whether the text is a decimal number written whole: an optional sign,
// digits with an optional point (a digit on at least one side), an optional
// exponent. Nothing else: no letters, no "inf", no second number.
bool WrittenWhole(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// Such a number, read by the boxes' number rule (which reads it whole, in
// any locale); nothing for another text or one beyond the double range.
std::optional<double> StrictNumber(std::string_view text)
{
    if (!WrittenWhole(text))
        return std::nullopt;
    try {
        return ReadNumber(text);
    } catch (const GlobeError&) {
        return std::nullopt;
    }
}

double Modulo(double value, double period)
{
    const double rest = std::fmod(value, period);
    return rest < 0.0 ? rest + period : rest;
}

std::int64_t Modulo(std::int64_t value, std::int64_t period) { return ((value % period) + period) % period; }

// Into -180 < angle <= 180.
double Wrapped180(double degrees)
{
    const double rest = Modulo(degrees, 360.0);
    return rest > 180.0 ? rest - 360.0 : rest;
}

// The column of the map whose texels cover the longitude; the map's last
// column, which no frame reads (a column's period is W - 1), gives the
// nearer of its neighbours, W - 2 or 0.
std::int32_t ColumnOfLongitude(double longitude, int wrapWidth)
{
    const double place = Modulo(longitude, 360.0) / 360.0 * wrapWidth; // in columns, 0 .. W
    const auto column = std::int32_t(std::floor(place));
    if (column < wrapWidth - 1)
        return column;
    return place - (wrapWidth - 1.5) <= wrapWidth + 0.5 - place ? wrapWidth - 2 : 0;
}

} // namespace

LookAt ParseLookAt(std::string_view text)
{
    if (Trimmed(text) == "sun")
        return {true, "", 0.0};
    const std::size_t comma = text.find(',');
    if (comma == text.npos)
        throw LookAtError(text);
    const std::string_view latitudeText = Trimmed(text.substr(0, comma));
    const std::optional<double> latitude = StrictNumber(latitudeText);
    const std::optional<double> longitude = StrictNumber(Trimmed(text.substr(comma + 1)));
    if (!latitude || !longitude)
        throw LookAtError(text);
    if (*latitude < -90.0 || *latitude > 90.0)
        throw GlobeError("--look-at: the latitude must lie within -90 .. 90 degrees, not " + std::string(latitudeText));
    if (*longitude < -360.0 || *longitude > 360.0)
        throw GlobeError("--look-at: the longitude must lie within -360 .. 360 degrees, not \"" +
                         std::string(Trimmed(text.substr(comma + 1))) + "\"");
    return {false, std::string(latitudeText), *longitude};
}

LookAt LookAtLocalSide(std::int64_t utcOffsetSeconds)
{
    return {false, std::string(kLocalSideLatitude), Wrapped180(double(utcOffsetSeconds) / 3600.0 * 15.0)};
}

std::int64_t LocalUtcOffset(UtcSeconds moment)
{
    const std::time_t time = std::time_t(moment);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return 0;
    return local.tm_gmtoff;
}

std::string ObserverLatitudeText(const LookAt& lookAt, const ParameterTexts& texts)
{
    return lookAt.underTheSun ? texts.SunLatit : lookAt.latitudeText;
}

std::int32_t FacingColumn(int wrapWidth)
{
    const double longitude = DegreesToRadians(kObserverLongitude);
    return TexCoordAt({std::cos(longitude), std::sin(longitude), 0.0}, wrapWidth, 1).u;
}

// The facing column u0 shows the place's column c once the map has turned by
// k = u0 - c columns (modulo W - 1), reached in whole beats (k becomes the
// nearest reachable turn). A pixel whose texel was u0 then reads c' = u0 - k,
// so every point of the map stands (u0 - c') x 360 / W degrees further east
// than before: the sun's box is turned by as much.
LookAtView ApplyLookAt(const LookAt& lookAt, const ParameterTexts& texts, int wrapWidth)
{
    LookAtView view{texts, 0, 0};
    const double longitude = lookAt.underTheSun ? ReadNumber(texts.SunLongit) : lookAt.longitude;
    view.texts.ObsLatit = ObserverLatitudeText(lookAt, texts);
    if (!ColumnsStayInRange(wrapWidth, 1))
        return view;
    const std::int64_t period = ColumnPeriod(wrapWidth);
    const std::int32_t facing = FacingColumn(wrapWidth);
    const std::int64_t wanted = Modulo(std::int64_t(facing) - ColumnOfLongitude(longitude, wrapWidth), period);
    view.beats = BeatsForColumns(wanted, wrapWidth);
    view.turnColumns = std::uint32_t(Modulo(std::int64_t(kTurnColumns) * view.beats, period));
    const std::int64_t shown = Modulo(std::int64_t(facing) - view.turnColumns, period);
    const double turn = double(facing - shown) * 360.0 / wrapWidth;
    view.texts.SunLongit = FixedText(Wrapped180(ReadNumber(texts.SunLongit) + turn), 9);
    return view;
}
