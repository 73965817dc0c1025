#include "first_frame_still.h"

#include "globe.h"
#include "globe_error.h"
#include "globe_host.h"
#include "now_box.h"
#include "read_parameters.h"
#include "start_command.h"
#include "start_up_view.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The boxes with the sun of the minute, both switches ticked, and the top
// edge that keeps the globe round in the view asked for; Stop as soon as the
// first frame is shown.
class StillHost : public GlobeHost {
public:
    StillHost(Globe& globe, UtcSeconds moment, std::optional<ViewSize> size) : globe_(globe), size_(size)
    {
        const SunOfMinute sun = SunOfMinuteAt(moment);
        texts_.SunLatit = sun.texts.latitude;
        texts_.SunLongit = sun.texts.longitude;
        if (size) {
            SceneState scratch;
            texts_.Y2 = SetY2(scratch, texts_, size->width, size->height);
        }
    }

    PanelSnapshot panel() override { return {texts_, true, true, false}; }
    std::optional<ViewSize> viewSize() override { return size_; }
    void showFrame() override {}
    void frameShown() override { globe_.runControl.requestStop(); }

private:
    Globe& globe_;
    std::optional<ViewSize> size_;
    ParameterTexts texts_;
};

Image32 FirstFrame(const std::string& programDir, UtcSeconds moment, std::optional<ViewSize> size)
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = programDir;
    StillHost host(*globe, moment, size);
    RunStartInPlainLoop(*globe, host);
    return std::move(globe->viewImage);
}

// At the screen's size where the core takes it, else at the background
// picture's own size.
Image32 FirstFrameOfSize(const std::string& programDir, UtcSeconds moment, int width, int height)
{
    try {
        return FirstFrame(programDir, moment, ViewSize{width, height});
    } catch (const GlobeError&) {
        return FirstFrame(programDir, moment, std::nullopt);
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

StillPainter FirstFrameStill(std::string programDir)
{
    return [folder = std::move(programDir)](int width, int height, UtcSeconds moment) {
        return CentredOnBlack(FirstFrameOfSize(folder, moment, width, height), width, height);
    };
}
