#pragma once

#include <map>
#include <string>
#include <vector>

// The goals the program is held to, checked against the figures of one
// benchmark run. Plain C++, apart from Google Benchmark, so that a test can
// hand it figures of its own.

// The median time in milliseconds of every benchmark that ran, by name.
using Figures = std::map<std::string, double>;

// The switches of the frame-step benchmarks, the last part of their names.
inline constexpr const char* kFrameSettings[] = {"sun_off", "sun_on", "sun_and_night_light"};

// The least a frame can cost, the reference of the frame goals (floor_frame.h).
inline constexpr char kFloor[] = "TexelGatherFloor";

// The name of a figure timed after a beat of the screen, as the running
// program meets it, beside the figure timed right after the last frame:
// "FrameStep/sun_on" gives "FrameStepAfterABeat/sun_on", "TexelGatherFloor"
// "TexelGatherFloorAfterABeat".
std::string AfterABeat(const std::string& name);

// The figures the goals are checked on: the first Start of a fresh program
// is held to the Start goal; a Start after others is shown beside it.
inline constexpr char kFirstStart[] = "FirstStartToFirstFrame";
inline constexpr char kRepeatStart[] = "RepeatStartToFirstFrame";

enum class Verdict {
    Met,
    NotMet,
    NotMeasured, // a figure the goal needs is missing: counted as not met
    Shown,       // a figure shown beside the goals, held to none
};

struct CheckLine {
    std::string text; // one printed line, without its line end
    Verdict verdict;
};

// One line for every goal, in a fixed order, whether its figures are there or not.
std::vector<CheckLine> CheckGoals(const Figures& figures);

// How many goals the lines hold and how many of them are met.
struct GoalTally {
    int goals = 0;
    int met = 0;
    int notMeasured = 0;

    bool allMet() const { return met == goals; }
};

GoalTally Tally(const std::vector<CheckLine>& lines);

// The closing line of the checks, e.g. "goals met: 9 of 10 (1 not measured)".
std::string TallyLine(const GoalTally& tally);
