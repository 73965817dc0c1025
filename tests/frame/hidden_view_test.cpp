#include "start_command.h"

#include "picture_folder.h"
#include "scripted_host.h"
#include "start_up_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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

    // watchColumns reads the columns in every event step, between a skipped
    // frame and its turn, as a Start served there would.
    void run(Run& r, bool hidden, bool watchColumns)
    {
        ShowStartUpView(r.globe->viewImage);
        r.globe->ProgramDir = pictures.dir();
        r.host.sun = true;
        if (hidden)
            for (int beat = kFirstHiddenBeat; beat < kFirstHiddenBeat + kHiddenBeats; ++beat)
                r.host.hiddenBeats.insert(beat);
        for (int beat = 0; beat <= kLastBeat; ++beat)
            r.host.script[beat + 1] = [&r, watchColumns] {
                if (!watchColumns)
                    return;
                r.columns.push_back(r.globe->buffers.TexCoords(350, 380).u);
            };
        r.host.script[kLastBeat + 1] = [&r] { r.host.pressStop(); };
        RunStart(*r.globe, r.host);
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
