/*
 * Turns the moment asked for into the sun's two box texts and a line about them.
 */
#include "sun_at.h"

#include "sun_box_texts.h"

SunAtPlacement PlaceSunAt(std::string_view momentText, UtcSeconds now)
{
    const UtcSeconds moment = momentText == "now" ? now : ParseUtcMoment(momentText);
    const SunBoxTexts boxes = SunBoxTextsAt(moment);
    SunAtPlacement placement{"", boxes.latitude, boxes.longitude};
    // Quotes the box texts themselves, so the printed numbers match the boxes.
    placement.line =
        "sun at " + FormatUtcMoment(moment) + ": latitude " + placement.latitudeText + ", longitude " + placement.longitudeText;
    return placement;
}
