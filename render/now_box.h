#pragma once

#include "globe.h"
#include "globe_host.h"
#include "sun_box_texts.h"

// The "now" box beside the sun's boxes, one rule for every window that has
// it (the program's panel, the page): while it is ticked the sun's boxes show
// the point under the sun at the start of the current UTC minute, written
// again as the next minute begins. Typing into a sun box unticks it; each
// window watches its own boxes for that.

// The sun's box texts for the minute `now` lies in, and the seconds left
// until the next minute begins (1 .. 60), when the box writes them again:
//   2026-06-21T12:00:59Z -> the sun of 12:00:00 ("23.4381", "0.4561"), 1.
struct SunOfMinute {
    SunBoxTexts texts;
    UtcSeconds secondsLeft = 0;
};

SunOfMinute SunOfMinuteAt(UtcSeconds now);

// The box has written the sun's boxes; `boxes` are the texts of all boxes
// now. A turning globe takes them at its next beat, as it takes a gesture's;
// a globe standing still takes them at the next Start.
void TakeSunOfNow(Globe& globe, const ParameterTexts& boxes);
