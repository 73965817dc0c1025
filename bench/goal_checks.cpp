#include "goal_checks.h"

#include "fixed_text.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// A frame step may cost this many times the least a frame can cost (one read
// of every texel it shows), by setting in kFrameSettings' order; the portable
// kernel, for processors without AVX2, a little more. After a beat of the
// screen, as the running program meets it, the step is held to the floor
// after a beat. Times in milliseconds.
constexpr double kFloorRatioGoals[] = {3.0, 5.0, 5.0};
constexpr double kAfterABeatRatioGoals[] = {2.0, 2.5, 3.0};
constexpr double kPortableRatioGoal = 8.0;
constexpr double kShowGoal = 0.15;
constexpr double kPassesGoal = 12.0;
constexpr double kStartGoal = 80.0;
// A tilt recomputes the view and shows it: it may cost the three passes and
// one frame with the night lights, measured in the same run, and this much
// besides, so that a tilt in every beat keeps a 60 Hz screen's pace. A drag
// sideways turns by extra beats and shows one frame: at most two frames.
constexpr double kTiltBesidesGoal = 1.0;
constexpr double kDragFramesGoal = 2.0;
constexpr char kNightLightFrame[] = "FrameStep/sun_and_night_light";

// A tilt or a zoom recomputes the three passes at once, column chunk by
// column chunk: that is the figure the goal holds, not the three run apart.
constexpr const char* kThreePasses = "ComputeThreePasses";

// Texts and whole numbers only: a number with a point goes through FixedText,
// whose point does not follow the C library's locale.
__attribute__((format(printf, 1, 2))) std::string Printed(const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// A benchmark that was filtered out, renamed or failed has no figure.
std::optional<double> Figure(const Figures& figures, const std::string& name)
{
    const auto found = figures.find(name);
    if (found == figures.end())
        return std::nullopt;
    return found->second;
}

CheckLine NotMeasured(const std::string& goal) { return {"  " + goal + ": not measured", Verdict::NotMeasured}; }

const char* VerdictText(bool met) { return met ? "met" : "NOT MET"; }

CheckLine Checked(std::string text, bool met) { return {std::move(text), met ? Verdict::Met : Verdict::NotMet}; }

// A goal as it reads: 3, 2.5.
std::string GoalText(double goal) { return FixedText(goal, goal == double(long(goal)) ? 0 : 1); }

// A figure held to at most a multiple of its reference.
struct RatioGoal {
    std::string goal;          // as its line names it: "frame step, sun_on"
    std::string figure;        // the benchmarks' names
    std::string reference;
    const char* referenceText; // as the line names the reference: "the texel gather floor"
    double most;
};

// "  frame step, sun_on   2.1x the texel gather floor (at most 5x: met)",
// followed by `besides`.

CheckLine RatioLine(const Figures& figures, const RatioGoal& goal, const std::string& besides = "")
{
    const auto figure = Figure(figures, goal.figure);
    const auto reference = Figure(figures, goal.reference);
    if (!figure || !reference)
        return NotMeasured(goal.goal);
    const double ratio = *figure / *reference;
    return Checked(Printed("  %-44s %sx %s (at most %sx: %s)%s", goal.goal.c_str(), FixedText(ratio, 1, 5).c_str(),
                           goal.referenceText, GoalText(goal.most).c_str(), VerdictText(ratio <= goal.most),
                           besides.c_str()),
                   ratio <= goal.most);
}

constexpr char kFloorText[] = "the texel gather floor";

CheckLine FrameStepLine(const Figures& figures, const std::string& setting, double goal)
{
    const std::string step = "FrameStep/" + setting;
    const auto fast = Figure(figures, step);
    const auto literal = Figure(figures, "LiteralFrameStep/" + setting);
    std::string speedUp = ", the literal step not measured";
    if (fast && literal)
        speedUp = ", " + FixedText(*literal / *fast, 1, 5) + "x faster than the literal step";
    return RatioLine(figures, {"frame step, " + setting, step, kFloor, kFloorText, goal}, speedUp);
}

CheckLine AfterABeatLine(const Figures& figures, const std::string& setting, double goal)
{
    return RatioLine(figures, {"frame step after a beat, " + setting, AfterABeat("FrameStep/" + setting),
                               AfterABeat(kFloor), "the floor after a beat", goal});
}

CheckLine PortableLine(const Figures& figures, const std::string& setting)
{
    return RatioLine(figures,
                     {"portable kernel, " + setting, "FrameStepPortable/" + setting, kFloor, kFloorText, kPortableRatioGoal});
}

CheckLine ShowLine(const Figures& figures)
{
    const auto show = Figure(figures, "ShowFrame");
    if (!show)
        return NotMeasured("showing a frame");
    return Checked(Printed("  showing a frame %s ms (at most %s ms: %s)", FixedText(*show, 3).c_str(),
                           FixedText(kShowGoal, 2).c_str(), VerdictText(*show <= kShowGoal)),
                   *show <= kShowGoal);
}

CheckLine PassesLine(const Figures& figures)
{
    const auto passes = Figure(figures, kThreePasses);
    if (!passes)
        return NotMeasured("the three passes together");
    return Checked(Printed("  the three passes together %s ms (at most %s ms: %s)", FixedText(*passes, 1).c_str(),
                           FixedText(kPassesGoal, 0).c_str(), VerdictText(*passes <= kPassesGoal)),
                   *passes <= kPassesGoal);
}

CheckLine TiltLine(const Figures& figures)
{
    const auto tilt = Figure(figures, "TiltStep");
    const auto passes = Figure(figures, kThreePasses);
    const auto frame = Figure(figures, kNightLightFrame);
    if (!tilt || !passes || !frame)
        return NotMeasured("a tilt step");
    const double most = *passes + *frame + kTiltBesidesGoal;
    return Checked(Printed("  a tilt step %s ms (at most the three passes, a frame with the night lights and %s ms: "
                           "%s ms: %s)",
                           FixedText(*tilt, 1).c_str(), FixedText(kTiltBesidesGoal, 0).c_str(),
                           FixedText(most, 1).c_str(), VerdictText(*tilt <= most)),
                   *tilt <= most);
}

CheckLine DragLine(const Figures& figures)
{
    return RatioLine(figures, {"a drag step", "DragStep", kNightLightFrame, "a frame with the night lights",
                               kDragFramesGoal});
}

CheckLine FirstStartLine(const Figures& figures)
{
    const auto start = Figure(figures, kFirstStart);
    if (!start)
        return NotMeasured("a first Start to its first frame");
    return Checked(Printed("  a first Start to its first frame %s ms (at most %s ms: %s)", FixedText(*start, 1).c_str(),
                           FixedText(kStartGoal, 0).c_str(), VerdictText(*start <= kStartGoal)),
                   *start <= kStartGoal);
}

CheckLine RepeatStartLine(const Figures& figures)
{
    const auto start = Figure(figures, kRepeatStart);
    if (!start)
        return {"  a repeated Start to its first frame: not measured", Verdict::Shown};
    return {Printed("  a repeated Start to its first frame %s ms (day map kept, memory warm)", FixedText(*start, 1).c_str()),
            Verdict::Shown};
}

} // namespace

std::vector<CheckLine> CheckGoals(const Figures& figures)
{
    std::vector<CheckLine> lines;
    for (std::size_t i = 0; i < std::size(kFrameSettings); ++i) {
        lines.push_back(FrameStepLine(figures, kFrameSettings[i], kFloorRatioGoals[i]));
        lines.push_back(AfterABeatLine(figures, kFrameSettings[i], kAfterABeatRatioGoals[i]));
        lines.push_back(PortableLine(figures, kFrameSettings[i]));
    }
    lines.push_back(ShowLine(figures));
    lines.push_back(PassesLine(figures));
    lines.push_back(TiltLine(figures));
    lines.push_back(DragLine(figures));
    lines.push_back(FirstStartLine(figures));
    lines.push_back(RepeatStartLine(figures));
    return lines;
}

std::string AfterABeat(const std::string& name)
{
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos)
        return name + "AfterABeat";
    return name.substr(0, slash) + "AfterABeat" + name.substr(slash);
}

GoalTally Tally(const std::vector<CheckLine>& lines)
{
    GoalTally tally;
    for (const CheckLine& line : lines) {
        tally.goals += line.verdict != Verdict::Shown;
        tally.met += line.verdict == Verdict::Met;
        tally.notMeasured += line.verdict == Verdict::NotMeasured;
    }
    return tally;
}

std::string TallyLine(const GoalTally& tally)
{
    std::string line = Printed("goals met: %d of %d", tally.met, tally.goals);
    if (tally.notMeasured > 0)
        line += Printed(" (%d not measured, so not met)", tally.notMeasured);
    return line;
}
