/*
 * Checks how benchmark figures are judged against the goals. FullRun supplies a set of figures
 * that meets every goal; the tests change or erase single figures in a copy, pass it to CheckGoals
 * and look up the goal's line with LineOf, or count the verdicts with Tally. The expected numbers
 * therefore rest on the values in FullRun, and changing one there can move the bounds the other
 * tests expect.
 */
#include "goal_checks.h"
#include "support/c_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A run in which every benchmark ran and every goal is met.
Figures FullRun()
{
    // Several figures serve as references for others: the two floors for the frame steps, and the
    // passes and the sun_and_night_light frame for the tilt and drag steps.
    return {
        {kFloor, 1.0},
        {"FrameStep/sun_off", 2.0},
        {"FrameStep/sun_on", 3.0},
        {"FrameStep/sun_and_night_light", 4.0},
        {"TexelGatherFloorAfterABeat", 2.0},
        {"FrameStepAfterABeat/sun_off", 3.0},
        {"FrameStepAfterABeat/sun_on", 4.0},
        {"FrameStepAfterABeat/sun_and_night_light", 5.0},
        {"FrameStepPortable/sun_off", 6.0},
        {"FrameStepPortable/sun_on", 6.0},
        {"FrameStepPortable/sun_and_night_light", 7.0},
        {"LiteralFrameStep/sun_off", 20.0},
        {"LiteralFrameStep/sun_on", 30.0},
        {"LiteralFrameStep/sun_and_night_light", 40.0},
        {"ShowFrame", 0.1},
        {"ComputeSurfacePoints", 6.0},
        {"ComputeLighting", 5.0},
        {"ComputeTexCoords", 6.0},
        {"ComputeThreePasses", 11.0},
        {"TiltStep", 15.0},
        {"DragStep", 8.0},
        {kFirstStart, 70.0},
        {kRepeatStart, 30.0},
    };
}

// The line of a goal: its text starts with the goal's name.
CheckLine LineOf(const std::vector<CheckLine>& lines, const std::string& goal)
{
    // Matching is by prefix and the first hit wins, so callers give enough of the name to tell
    // goals apart: "frame step, sun_on" does not match "frame step after a beat, sun_on".
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const CheckLine& line) { return line.text.starts_with("  " + goal); });
    EXPECT_NE(found, lines.end()) << "no line for " << goal;
    return found == lines.end() ? CheckLine{"", Verdict::Shown} : *found;
}

// The figures are written with a point under every locale the program may meet.
TEST(GoalChecks, AFullRunMeetsEveryGoalAndShowsTheRepeatedStartBesideThem)
{
    for (const char* locale : kDecimalSeparatorLocales) {
        const CLocale inLocale(locale);
        // A locale that is not installed ends the test here, rather than letting it pass under a
        // locale that was never set.
        ASSERT_TRUE(inLocale.set()) << locale << " is not installed (scripts/install-deps.sh generates it)";
        const std::vector<CheckLine> lines = CheckGoals(FullRun());
        const GoalTally tally = Tally(lines);
        // Nine goals are frame steps (three lightings, each hot, after a beat and portable); the
        // others are the three passes, tilt, drag, showing a frame and a first Start. The repeated
        // Start has a line but is not counted.
        EXPECT_EQ(tally.goals, 14);
        EXPECT_TRUE(tally.allMet());
        EXPECT_EQ(TallyLine(tally), "goals met: 14 of 14");
        const CheckLine repeat = LineOf(lines, "a repeated Start");
        EXPECT_EQ(repeat.verdict, Verdict::Shown);
        // A locale with a decimal comma would turn this into "30,0 ms" if the text were formatted
        // by the C locale.
        EXPECT_NE(repeat.text.find("30.0 ms"), std::string::npos) << repeat.text << " in " << locale;
    }
}

TEST(GoalChecks, TheStartGoalIsHeldToTheFirstStartNotToARepeatedOne)
{
    struct Case {
        double first, repeat;
        Verdict verdict;
    };
    // The first case fails on its first Start despite a quick repeat. The second passes with a
    // repeat of 200, slower than the 120 that failed as a first Start, so the repeat cannot be
    // what is judged.
    for (const Case c : {Case{120.0, 30.0, Verdict::NotMet}, Case{70.0, 200.0, Verdict::Met}}) {
        Figures figures = FullRun();
        figures[kFirstStart] = c.first;
        figures[kRepeatStart] = c.repeat;
        const CheckLine first = LineOf(CheckGoals(figures), "a first Start");
        EXPECT_EQ(first.verdict, c.verdict) << first.text;
    }
}

// Each goal at its bound and just past it, with the other figures of a full
// run; a step after a beat is held to the floor after a beat, never to the
// hot floor.
TEST(GoalChecks, EachGoalHoldsUpToItsBoundAndNoFurther)
{
    struct Case {
        std::string figure;
        double value;
        std::string goal;
        Verdict verdict;
    };
    // The floor after a beat is 2.0 in FullRun, so the passing 4.0, 5.0 and 6.0 are 2, 2.5 and 3
    // times it. Lowering that floor to 1.0 makes the unchanged step of 3.0 fail, while a hot floor
    // of 0.1 changes nothing for it. The tilt step of 15.0 fails once its bound falls to 9.9 + 4 +
    // 1 = 14.9, or to 11 + 2.9 + 1 = 14.9. The drag step of 8.0 fails when the night light frame
    // drops from 4.0 to 3.9, so its bound follows that frame.
    const Case cases[] = {
        {"FrameStepAfterABeat/sun_off", 4.0, "frame step after a beat, sun_off", Verdict::Met},
        {"FrameStepAfterABeat/sun_off", 4.2, "frame step after a beat, sun_off", Verdict::NotMet},
        {"FrameStepAfterABeat/sun_on", 5.0, "frame step after a beat, sun_on", Verdict::Met},
        {"FrameStepAfterABeat/sun_on", 5.2, "frame step after a beat, sun_on", Verdict::NotMet},
        {"FrameStepAfterABeat/sun_and_night_light", 6.0, "frame step after a beat, sun_and_night_light", Verdict::Met},
        {"FrameStepAfterABeat/sun_and_night_light", 6.2, "frame step after a beat, sun_and_night_light",
         Verdict::NotMet},
        {"TexelGatherFloorAfterABeat", 1.0, "frame step after a beat, sun_off", Verdict::NotMet},
        {kFloor, 0.1, "frame step after a beat, sun_off", Verdict::Met},
        {"FrameStepPortable/sun_on", 8.0, "portable kernel, sun_on", Verdict::Met},
        {"FrameStepPortable/sun_on", 8.2, "portable kernel, sun_on", Verdict::NotMet},
        {"ComputeThreePasses", 12.0, "the three passes together", Verdict::Met},
        {"ComputeThreePasses", 12.2, "the three passes together", Verdict::NotMet},
        // The tilt beside the passes and the frame of the same run: 11 + 4 + 1.
        {"TiltStep", 16.0, "a tilt step", Verdict::Met},
        {"TiltStep", 16.2, "a tilt step", Verdict::NotMet},
        {"ComputeThreePasses", 9.9, "a tilt step", Verdict::NotMet},
        {"FrameStep/sun_and_night_light", 2.9, "a tilt step", Verdict::NotMet},
        {"DragStep", 8.0, "a drag step", Verdict::Met},
        {"DragStep", 8.2, "a drag step", Verdict::NotMet},
        {"FrameStep/sun_and_night_light", 3.9, "a drag step", Verdict::NotMet},
    };
    for (const Case& c : cases) {
        Figures figures = FullRun();
        figures[c.figure] = c.value;
        const CheckLine line = LineOf(CheckGoals(figures), c.goal);
        EXPECT_EQ(line.verdict, c.verdict) << c.figure << " = " << c.value << ": " << line.text;
    }
}

TEST(GoalChecks, AGoalWhoseFigureOrReferenceIsMissingIsNotMeasuredAndNotMet)
{
    struct Case {
        std::string missing;
        std::vector<std::string> goals;
    };
    const std::vector<std::string> everyHotFrameGoal = {
        "frame step, sun_off",      "frame step, sun_on",      "frame step, sun_and_night_light",
        "portable kernel, sun_off", "portable kernel, sun_on", "portable kernel, sun_and_night_light"};
    const std::vector<std::string> everyGoalAfterABeat = {
        "frame step after a beat, sun_off", "frame step after a beat, sun_on",
        "frame step after a beat, sun_and_night_light"};
    // Each case has to name all the goals that lose their verdict, because the tally below is
    // compared with the length of its list.
    const Case cases[] = {
        {"FrameStep/sun_on", {"frame step, sun_on"}},
        {"FrameStepPortable/sun_and_night_light", {"portable kernel, sun_and_night_light"}},
        {kFloor, everyHotFrameGoal}, // the reference of every frame goal timed hot
        {"FrameStepAfterABeat/sun_on", {"frame step after a beat, sun_on"}},
        {"TexelGatherFloorAfterABeat", everyGoalAfterABeat},
        {"ShowFrame", {"showing a frame"}},
        {"ComputeThreePasses", {"the three passes together", "a tilt step"}}, // never the sum of the three run apart
        {"TiltStep", {"a tilt step"}},
        {"DragStep", {"a drag step"}},
        {kFirstStart, {"a first Start to its first frame"}}, // never the repeated Start's figure instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Figures figures = FullRun();
        figures.erase(c.missing);
        const std::vector<CheckLine> lines = CheckGoals(figures);
        for (const std::string& goal : c.goals) {
            const CheckLine line = LineOf(lines, goal);
            // The whole text is compared, so a goal without its figure shows no number or bound at
            // all.
            EXPECT_EQ(line.text, "  " + goal + ": not measured");
            EXPECT_EQ(line.verdict, Verdict::NotMeasured);
        }
        const GoalTally tally = Tally(lines);
        EXPECT_EQ(tally.goals, 14);
        EXPECT_EQ(tally.notMeasured, int(c.goals.size()));
        // Without kFloor six goals are not measured and 14 - 6 = 8 are met. The total stays 14, so
        // a missing figure cannot make a run look complete.
        EXPECT_EQ(tally.met, 14 - int(c.goals.size()));
        EXPECT_FALSE(tally.allMet());
        EXPECT_NE(TallyLine(tally).find(std::to_string(c.goals.size()) + " not measured"), std::string::npos);
    }
}

TEST(GoalChecks, AMissingFigureShownBesideTheGoalsIsNamedAndHoldsNoGoalBack)
{
    Figures figures = FullRun();
    // The literal step is only shown at the end of the frame step's line, so its absence changes
    // that text and not the verdict.
    figures.erase("LiteralFrameStep/sun_off");
    figures.erase(kRepeatStart);
    const std::vector<CheckLine> lines = CheckGoals(figures);
    const CheckLine step = LineOf(lines, "frame step, sun_off");
    EXPECT_EQ(step.verdict, Verdict::Met);
    EXPECT_TRUE(step.text.ends_with("the literal step not measured")) << step.text;
    EXPECT_EQ(LineOf(lines, "a repeated Start").text, "  a repeated Start to its first frame: not measured");
    // The repeated Start's line reads "not measured" as well, yet it does not enter the tally, so
    // all goals still count as met.
    EXPECT_TRUE(Tally(lines).allMet());
}

} // namespace
