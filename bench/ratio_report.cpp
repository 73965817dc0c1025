#include "ratio_report.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kLiteralPrefix = "LiteralFrameStep/";
constexpr const char* kSunOn = "sun_on";
constexpr const char* kSettings[] = {"sun_off", "sun_on", "sun_and_night_light"};
constexpr const char* kPasses[] = {"ComputeSurfacePoints", "ComputeLighting", "ComputeTexCoords"};

double ToMilliseconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

// The switches setting a frame-step name ends in, or "" for a figure of another kind.
std::string FrameSetting(const std::string& name)
{
    for (const char* setting : kSettings)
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
constexpr const char* kTableOrder[] = {"LiteralFrameStep/", "FrameStep/", "FrameStepPortable/", "TexelGatherFloor",
                                       "ShowFrame",         "Compute",    "LoadPng",            "StartToFirstFrame"};

// The place of a name in the table's order: its kind, then its switches.
std::pair<int, int> TablePlace(const std::string& name)
{
    const auto kind = std::find_if(std::begin(kTableOrder), std::end(kTableOrder),
                                   [&](const char* prefix) { return name.starts_with(prefix); });
    const std::string setting = FrameSetting(name);
    const auto switches = std::find_if(std::begin(kSettings), std::end(kSettings),
                                       [&](const char* each) { return setting == each; });
    return {int(kind - std::begin(kTableOrder)), int(switches - std::begin(kSettings))};
}

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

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
    std::printf("\nEvery figure beside the literal frame step of this run (medians):\n");
    std::printf("%-44s %10s %10s %9s %9s\n", "benchmark", "ms", "literal ms", "ratio", "speed-up");
    std::vector<std::string> names = order_;
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return TablePlace(a) < TablePlace(b); });
    for (const std::string& name : names) {
        const double time = milliseconds(name);
        const double reference = milliseconds(ReferenceOf(name));
        if (reference <= 0.0) {
            std::printf("%-44s %10.3f\n", name.c_str(), time);
            continue;
        }
        std::printf("%-44s %10.3f %10.3f %9.3f %8.1fx\n", name.c_str(), time, reference, time / reference,
                    reference / time);
    }
}

void RatioReport::printChecks() const
{
    std::printf("\nChecks:\n");
    for (const char* setting : kSettings) {
        const double fast = milliseconds(std::string("FrameStep/") + setting);
        const double literal = milliseconds(kLiteralPrefix + std::string(setting));
        const double floor = milliseconds("TexelGatherFloor");
        if (fast > 0.0 && literal > 0.0)
            std::printf("  frame step, %-20s %6.1fx faster than the literal step (at least 5x: %s); %4.1fx the "
                        "texel gather floor (aim: 3x)\n",
                        setting, literal / fast, Verdict(literal / fast >= 5.0), floor > 0.0 ? fast / floor : 0.0);
    }
    const double show = milliseconds("ShowFrame");
    const double step = milliseconds("FrameStep/sun_on");
    if (show > 0.0 && step > 0.0)
        std::printf("  showing a frame %.3f ms, the frame step with the sun on %.3f ms (at most the step: %s)\n", show,
                    step, Verdict(show <= step));
    double passes = 0.0;
    bool allPasses = true;
    for (const char* pass : kPasses) {
        allPasses = allPasses && milliseconds(pass) > 0.0;
        passes += milliseconds(pass);
    }
    if (allPasses)
        std::printf("  the three passes together %.1f ms (at most 30 ms: %s)\n", passes, Verdict(passes <= 30.0));
    const double start = milliseconds("StartToFirstFrame");
    if (start > 0.0)
        std::printf("  a Start to its first frame %.1f ms (at most 250 ms: %s)\n", start, Verdict(start <= 250.0));
}
