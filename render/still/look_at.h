#pragma once

#include "globe_host.h"
#include "utc_moment.h"

#include <cstdint>
#include <string>
#include <string_view>

// Where a still is seen from: the place at the centre of the globe. The
// observer's latitude is the place's; the observer's longitude stays the
// program's 1 degree, so the map is turned under it by whole texel columns
// (as the frame loop turns it, in unseen beats) until the place's longitude
// faces the viewer, and the sun's longitude is turned by the same angle, so
// that the sun stays over the point of the map it stands over.
struct LookAt {
    bool underTheSun = false;  // the point under the sun, as the sun's boxes give it
    std::string latitudeText;  // the observer latitude's box text, -90 .. 90 degrees
    double longitude = 0.0;    // degrees east
};

// "sun", or "LAT,LON" in degrees (north and east positive): "47.5,19",
// "-33.9,151.2". Another word, a latitude outside -90 .. 90, a longitude
// outside -360 .. 360 or a number with letters raises GlobeError naming the text.
LookAt ParseLookAt(std::string_view text);

// Latitude 20 at the longitude of a time zone's offset from UTC, 15 degrees
// an hour: a user sees their own side of the Earth. +3600 s gives 15 east.
LookAt LookAtLocalSide(std::int64_t utcOffsetSeconds);

// The local time zone's offset from UTC at a moment, in seconds.
std::int64_t LocalUtcOffset(UtcSeconds moment);

// Where a still is seen from when nobody says: the local side at a moment.
inline LookAt DefaultLookAt(UtcSeconds moment) { return LookAtLocalSide(LocalUtcOffset(moment)); }

// What a look-at makes of the panel's boxes for a day map wrapWidth wide:
// the boxes with the observer latitude and the turned sun longitude, and the
// turn as unseen beats of the frame loop (TurnByBeats) and as the columns a
// frame then reads fewer, modulo W - 1 (4 x beats). A day map too narrow for
// the frame rule (ColumnsStayInRange) is not turned.
struct LookAtView {
    ParameterTexts texts;
    std::uint32_t beats = 0;
    std::uint32_t turnColumns = 0;
};

LookAtView ApplyLookAt(const LookAt& lookAt, const ParameterTexts& texts, int wrapWidth);

// The observer latitude's box text a look-at gives (whatever the map): the
// place's, or for the point under the sun the sun latitude's box text.
std::string ObserverLatitudeText(const LookAt& lookAt, const ParameterTexts& texts);

// The column of a wrapWidth-wide map that faces the viewer before any turn:
// the texel of longitude 1 degree (the observer's), 5 for W = 2048.
std::int32_t FacingColumn(int wrapWidth);
