#include "sun_box_texts.h"

#include "fixed_text.h"
#include "sun_position.h"

namespace {

std::string DegreesText(double degrees)
{
    std::string text = FixedText(degrees, 4);
    if (text == "-0.0000")
        text.erase(0, 1);
    return text;
}

} // namespace

SunBoxTexts SunBoxTextsAt(UtcSeconds moment)
{
    const SubsolarPoint point = SubsolarPointAt(moment);
    return {DegreesText(point.latitude), DegreesText(point.longitude)};
}
