#pragma once

#include "goal_checks.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The console report, followed by a table that sets every figure of the run
// beside the literal frame step of the same run (the frame step written pixel
// by pixel over the [column][row] buffers) and the checks of the goals the
// program is held to (goal_checks.h), which name every goal whose figure the
// run lacks. Frame steps are set beside the literal step with the same
// switches, every other figure beside the literal step with the sun on. A
// step also timed after a beat of the screen (AfterABeat) shows that figure
// in a column beside the one timed right after the last frame.
class RatioReport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void printTable() const;
    void printChecks() const;
    // The median time in milliseconds of a benchmark, or a negative value when it did not run.
    double milliseconds(const std::string& name) const;

    Figures medians_;                // milliseconds by benchmark name
    std::vector<std::string> order_; // the names in the order they came
};
