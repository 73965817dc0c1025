#include "ratio_report.h"

#include "fixed_text.h"
#include "goal_checks.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

constexpr const char* kLiteralPrefix = "LiteralFrameStep/";
constexpr const char* kSunOn = "sun_on";

double ToMilliseconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

// The switches setting a frame-step name ends in, or "" for a figure of another kind.
std::string FrameSetting(const std::string& name)
{
    for (const char* setting : kFrameSettings)
        if (name.find("FrameStep") != std::string::npos && name.ends_with(std::string("/") + setting))
            return setting;
    return "";
}

std::string ReferenceOf(const std::string& name)
{
    const std::string setting = FrameSetting(name);
    return kLiteralPrefix + (setting.empty() ? std::string(kSunOn) : setting);
}

// The table's order: the frame steps first, then what a frame is shown and
// started with; figures of other names come last.
constexpr const char* kTableOrder[] = {"LiteralFrameStep/", "FrameStep/", "FrameStepPortable/", kFloor,
                                       "ShowFrame",         "Compute",    "LoadPng",            kFirstStart,
                                       kRepeatStart};

// The place of a name in the table's order: its kind, then its switches.
std::pair<int, int> TablePlace(const std::string& name)
{
    const auto kind = std::find_if(std::begin(kTableOrder), std::end(kTableOrder),
                                   [&](const char* prefix) { return name.starts_with(prefix); });
    const std::string setting = FrameSetting(name);
    const auto switches = std::find_if(std::begin(kFrameSettings), std::end(kFrameSettings),
                                       [&](const char* each) { return setting == each; });
    return {int(kind - std::begin(kTableOrder)), int(switches - std::begin(kFrameSettings))};
}

// A figure, or blanks of its width where the run has none.
std::string FigureText(double milliseconds, int width)
{
    return milliseconds > 0.0 ? FixedText(milliseconds, 3, width) : std::string(std::size_t(width), ' ');
}

} // namespace

void RatioReport::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // The median of the repetitions where there are several, else the one run.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single)
            continue;
        const std::string name = run.run_name.str();
        if (!medians_.contains(name))
            order_.push_back(name);
        medians_[name] = ToMilliseconds(run);
    }
}

double RatioReport::milliseconds(const std::string& name) const
{
    const auto found = medians_.find(name);
    return found == medians_.end() ? -1.0 : found->second;
}

void RatioReport::Finalize()
{
    ConsoleReporter::Finalize();
    printTable();
    printChecks();
    std::fflush(stdout);
}

void RatioReport::printTable() const
{
    std::printf("\nEvery figure beside the literal frame step of this run (medians); after a beat: the same\n"
                "step timed after 16 ms without work, as the running program meets it:\n");
    std::printf("%-44s %10s %12s %10s %9s %9s\n", "benchmark", "ms", "after a beat", "literal ms", "ratio",
                "speed-up");
    std::vector<std::string> names = order_;
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return TablePlace(a) < TablePlace(b); });
    // A step timed after a beat goes in its own column, beside the same step
    // timed right after the last frame, and has a row of its own only when
    // that did not run.
    std::set<std::string> besideTheirTwins;
    for (const std::string& name : names)
        if (medians_.contains(AfterABeat(name)))
            besideTheirTwins.insert(AfterABeat(name));
    for (const std::string& name : names) {
        if (besideTheirTwins.contains(name))
            continue;
        const double time = milliseconds(name);
        const double reference = milliseconds(ReferenceOf(name));
        std::printf("%-44s %s %s", name.c_str(), FixedText(time, 3, 10).c_str(),
                    FigureText(milliseconds(AfterABeat(name)), 12).c_str());
        if (reference > 0.0)
            std::printf(" %s %s %sx", FixedText(reference, 3, 10).c_str(), FixedText(time / reference, 3, 9).c_str(),
                        FixedText(reference / time, 1, 8).c_str());
        std::printf("\n");
    }
}

void RatioReport::printChecks() const
{
    std::printf("\nChecks against the goals:\n");
    const std::vector<CheckLine> lines = CheckGoals(medians_);
    for (const CheckLine& line : lines)
        std::printf("%s\n", line.text.c_str());
    std::printf("%s\n", TallyLine(Tally(lines)).c_str());
}
