/*
 * Rounds the moment down to its minute for the sun's texts, and hands box texts only to a running
 * command.
 */
#include "now_box.h"

namespace {

constexpr UtcSeconds kMinute = 60;

// 0 .. 59 seconds into the minute, before 1970 too.
UtcSeconds SecondsIntoMinute(UtcSeconds moment) { return (moment % kMinute + kMinute) % kMinute; }

} // namespace

SunOfMinute SunOfMinuteAt(UtcSeconds now)
{
    const UtcSeconds intoMinute = SecondsIntoMinute(now);
    // -1 gives 59 into the minute: texts of -60, 1 second left.
    return {SunBoxTextsAt(now - intoMinute), kMinute - intoMinute};
}

void TakeSunOfNow(Globe& globe, const ParameterTexts& boxes)
{
    if (globe.runControl.commandInProgress())
        globe.hand.wantTexts(boxes);
}
