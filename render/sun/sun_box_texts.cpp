#include "sun_box_texts.h"

#include "number_text.h"
#include "sun_position.h"

namespace {

// Hundredths of a degree: the sun moves a quarter of a degree of longitude a
// minute. Four digits are what the sun's narrow boxes show whole.
constexpr int kDigits = 4;
constexpr int kDecimals = 2;

std::string DegreesText(double degrees) { return ShortText(degrees, kDigits, kDecimals); }

} // namespace

SunBoxTexts SunBoxTextsAt(UtcSeconds moment)
{
    const SubsolarPoint point = SubsolarPointAt(moment);
    return {DegreesText(point.latitude), DegreesText(point.longitude)};
}
