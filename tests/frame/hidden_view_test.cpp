#include "deferred_frame_wraps.h"
#include "start_command.h"
#include "texel_column.h"

#include "picture_folder.h"
#include "scripted_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// For day maps from 1 to 9 texels wide, 16 and 2048: columns from below -2
// widths (as a texture pass never makes them) to above 2, after up to 3
// widths' worth of frames skipped, against the frames themselves: each wraps
// the column it meets, and the turn after it takes 4 off.
TEST(ColumnAfterDeferredWraps, IsTheColumnTheFramesWouldHaveLeft)
{
    for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 2048}) {
        const int wrap = width - 1;
        const int span = 3 * width + 12;
        for (int first = -span; first <= span; first += width > 100 ? 7 : 1) {
            std::int32_t met = first;
            for (int frames = 0; frames <= span; ++frames) {
                const auto seen = std::int32_t(first - 4 * frames);
                ASSERT_EQ(ColumnAfterDeferredWraps(seen, wrap, std::uint32_t(frames)), met)
                    << "width " << width << ", first column " << first << ", " << frames << " frames";
                met = std::int32_t(std::uint32_t(WrappedColumn(met, wrap)) - kTurnColumns);
            }
        }
    }
}

// Two runs of the Start command on the 16 x 8 maps with the sun on: one with
// the view always shown, and one with the view hidden for ten beats, which
// turn the globe by 40 columns, more than twice the map's wrap of 15.
class HiddenViewTest : public ::testing::Test {
protected:
    static constexpr int kFirstHiddenBeat = 1;
    static constexpr int kHiddenBeats = 10;
    static constexpr int kLastBeat = kFirstHiddenBeat + kHiddenBeats; // shown again; Stop

    struct Run {
        std::unique_ptr<Globe> globe = std::make_unique<Globe>();
        ScriptedHost host{*globe};
        std::vector<int> columns; // of one globe pixel, in every event step of the loop
    };

    // watchColumns brings the buffers up to date and reads them in every event
    // step, between a skipped frame and its turn, as a Start served there
    // would; without it the skipped frames' wraps are made all at once.
    void run(Run& r, bool hidden, bool watchColumns)
    {
        r.globe->viewImage = WithPaddingByte(PlainPicture(1024, 768, 255, 255, 255));
        r.globe->ProgramDir = pictures.dir();
        r.host.sun = true;
        if (hidden)
            for (int beat = kFirstHiddenBeat; beat < kFirstHiddenBeat + kHiddenBeats; ++beat)
                r.host.hiddenBeats.insert(beat);
        for (int beat = 0; beat <= kLastBeat; ++beat)
            r.host.script[beat + 1] = [&r, watchColumns] {
                if (!watchColumns)
                    return;
                r.globe->frames.flush(r.globe->buffers);
                r.columns.push_back(r.globe->buffers.TexCoords(350, 380).u);
            };
        r.host.script[kLastBeat + 1] = [&r] { r.host.pressStop(); };
        RunStartCommand(*r.globe, r.host);
    }

    PictureFolder pictures;
};

TEST_F(HiddenViewTest, HiddenBeatsComposeNothingAndTheNextFrameIsTheOneOfThatBeat)
{
    Run shown;
    run(shown, false, true);
    for (bool watchColumns : {false, true}) {
        Run hidden;
        run(hidden, true, watchColumns);
        std::vector<std::string> log = StartLog(1);
        for (int beat = 0; beat < kHiddenBeats; ++beat)
            log.push_back("events");
        const std::vector<std::string> shownAgain = FramesLog(1);
        log.insert(log.end(), shownAgain.begin(), shownAgain.end());
        EXPECT_EQ(hidden.host.log, log);
        EXPECT_TRUE(hidden.globe->viewImage == shown.globe->viewImage) << "watching columns: " << watchColumns;
        if (watchColumns) {
            EXPECT_EQ(hidden.columns, shown.columns);
        }
        EXPECT_EQ(hidden.globe->buffers.TexCoords(350, 380).u, shown.globe->buffers.TexCoords(350, 380).u);
    }
}

} // namespace
