#include "first_frame_still.h"

#include "globe.h"
#include "globe_host.h"
#include "now_box.h"
#include "start_command.h"
#include "start_up_view.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The boxes with the sun of the minute, both switches ticked; Stop as soon
// as the first frame is shown.
class StillHost : public GlobeHost {
public:
    StillHost(Globe& globe, UtcSeconds moment) : globe_(globe)
    {
        const SunOfMinute sun = SunOfMinuteAt(moment);
        texts_.SunLatit = sun.texts.latitude;
        texts_.SunLongit = sun.texts.longitude;
    }

    PanelSnapshot panel() override { return {texts_, true, true, false}; }
    void showFrame() override {}
    void frameShown() override { globe_.runControl.requestStop(); }

private:
    Globe& globe_;
    ParameterTexts texts_;
};

Image32 FirstFrame(const std::string& programDir, UtcSeconds moment)
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = programDir;
    StillHost host(*globe, moment);
    RunStartInPlainLoop(*globe, host);
    return std::move(globe->viewImage);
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
        return CentredOnBlack(FirstFrame(folder, moment), width, height);
    };
}
