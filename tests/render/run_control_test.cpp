#include "run_control.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Clicks while a Start command is in progress: S Start, T Stop, B the run
// taking its parameters. Any number of Starts make one request; a Stop drops
// the Starts before it, not those after; a run that begins drops both.
TEST(RunControl, ClicksDuringACommandLeaveOnePendingStartAndTheStopFlag)
{
    const struct {
        std::string clicks;
        bool startPending;
        bool stopRequested;
    } cases[] = {
        {"", false, false},  {"S", true, false},  {"SSS", true, false}, {"SST", false, true},
        {"TS", true, true},  {"SB", false, false}, {"TB", false, false}, {"TBS", true, false},
    };
    for (const auto& c : cases) {
        RunControl control;
        const auto command = control.requestStart();
        ASSERT_TRUE(command) << c.clicks;
        for (const char click : c.clicks) {
            if (click == 'S')
                EXPECT_FALSE(control.requestStart()) << c.clicks << ": a Start never runs nested";
            else
                click == 'T' ? control.requestStop() : control.beginRun();
        }
        EXPECT_EQ(control.takePendingStart(), c.startPending) << c.clicks;
        EXPECT_FALSE(control.takePendingStart()) << c.clicks << ": taken once";
        EXPECT_EQ(control.stopRequested(), c.stopRequested) << c.clicks;
    }
}

// A Start pending when its command ends, by an error too, is dropped; the
// next click runs a command again. A Stop stays until a run begins.
TEST(RunControl, TheEndOfACommandDropsItsPendingStartButNotAStop)
{
    RunControl control;
    ASSERT_TRUE(control.requestStart());
    EXPECT_FALSE(control.requestStart());
    control.requestStop();
    EXPECT_FALSE(control.requestStart());
    control.endCommand();
    EXPECT_FALSE(control.takePendingStart());
    EXPECT_TRUE(control.stopRequested());
    const auto next = control.requestStart();
    EXPECT_TRUE(next);
    control.beginRun();
    EXPECT_FALSE(control.stopRequested());
}

} // namespace
