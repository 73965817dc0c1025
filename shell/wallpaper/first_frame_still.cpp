#include "first_frame_still.h"

#include "box_gestures.h"
#include "draw_still.h"
#include "globe_error.h"
#include "globe_host.h"
#include "look_at.h"
#include "now_box.h"
#include "still_pictures.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The boxes of the still at `moment`: the sun of the minute (as the "now" box
// writes it), the look-at's latitude, and the 2-D window of the fit rule for
// that latitude (Home's: the globe in the middle, 90 % of the view's height).
ParameterTexts StillBoxes(UtcSeconds moment, const LookAt& lookAt, const Image32& view)
{
    ParameterTexts texts;
    const SunOfMinute sun = SunOfMinuteAt(moment);
    texts.SunLatit = sun.texts.latitude;
    texts.SunLongit = sun.texts.longitude;
    texts.ObsLatit = ObserverLatitudeText(lookAt, texts);
    return Fitted(texts, view.width(), view.height());
}

// Drawn in one sweep (DrawStill): the bytes of the turning globe's first
// frame, without its per-pixel buffers.
Image32 StillOf(const std::string& programDir, UtcSeconds moment, const std::optional<LookAt>& asked,
                std::optional<ViewSize> size)
{
    StillPictures pictures = LoadStillPictures(programDir, false, size);
    const LookAt lookAt = asked ? *asked : DefaultLookAt(moment);
    const PanelSnapshot panel{StillBoxes(moment, lookAt, pictures.background), true, true, false};
    ColumnWorkers workers;
    return DrawStill(pictures.maps, std::move(pictures.background), panel, lookAt, workers);
}

// At the screen's size where the core takes it, else at the background
// picture's own size.
Image32 StillOfSize(const std::string& programDir, UtcSeconds moment, const std::optional<LookAt>& lookAt,
                    int width, int height)
{
    try {
        return StillOf(programDir, moment, lookAt, ViewSize{width, height});
    } catch (const GlobeError&) {
        return StillOf(programDir, moment, lookAt, std::nullopt);
    }
}

} // namespace

Image24 CentredOnBlack(const Image32& view, int width, int height)
{
    Image24 picture(width, height);
    const int columns = std::min(width, view.width()), rows = std::min(height, view.height());
    const int toLeft = (width - columns) / 2, toTop = (height - rows) / 2;
    const int fromLeft = (view.width() - columns) / 2, fromTop = (view.height() - rows) / 2;
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* in = view.row(fromTop + r) + 4 * fromLeft;
        std::uint8_t* out = picture.row(toTop + r) + 3 * toLeft;
        for (int c = 0; c < columns; ++c, in += 4, out += 3)
            std::memcpy(out, in, 3);
    }
    return picture;
}

StillPainter FirstFrameStill(std::string programDir, std::optional<LookAt> lookAt)
{
    return [folder = std::move(programDir), lookAt = std::move(lookAt)](int width, int height, UtcSeconds moment) {
        return CentredOnBlack(StillOfSize(folder, moment, lookAt, width, height), width, height);
    };
}
