#include "sun_at.h"

#include "sun_position.h"

#include "fixed_text.h"

namespace {

// Four decimals, a point whatever the locale, and no "-0.0000": a sun a hair
// west of 0 is typed as 0, and so it is given to the box.
std::string DegreesText(double degrees)
{
    std::string text = FixedText(degrees, 4);
    if (text == "-0.0000")
        text.erase(0, 1);
    return text;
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
