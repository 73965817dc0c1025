#include "sun_at.h"

#include "sun_position.h"

#include <charconv>

namespace {

// Four decimals, a point whatever the locale, and no "-0.0000": a sun a hair
// west of 0 is typed as 0, and so it is given to the box.
std::string DegreesText(double degrees)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 4).ptr;
    std::string_view written(text, std::size_t(end - text));
    if (written == "-0.0000")
        written.remove_prefix(1);
    return std::string(written);
}

} // namespace

SunAtPlacement PlaceSunAt(std::string_view momentText, UtcSeconds now)
{
    const UtcSeconds moment = momentText == "now" ? now : ParseUtcMoment(momentText);
    const SubsolarPoint point = SubsolarPointAt(moment);
    SunAtPlacement placement{"", DegreesText(point.latitude), DegreesText(point.longitude)};
    placement.line = "sun at " + FormatUtcMoment(moment) + ": latitude " + placement.latitudeText + ", longitude " +
                     placement.longitudeText;
    return placement;
}
