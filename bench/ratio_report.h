#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by a table that sets every figure of the run
// beside the literal frame step of the same run (the frame step written pixel
// by pixel over the [column][row] buffers) and checks the figures the
// program is held to. Frame steps are set beside the literal step with the
// same switches, every other figure beside the literal step with the sun on.
class RatioReport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void printTable() const;
    void printChecks() const;
    // The median time in milliseconds of a benchmark, or a negative value when it did not run.
    double milliseconds(const std::string& name) const;

    std::map<std::string, double> medians_; // milliseconds by benchmark name
    std::vector<std::string> order_;        // the names in the order they came
};
