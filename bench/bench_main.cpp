// globe-bench: see CMakeLists.txt. Google Benchmark's options apply; by
// default every benchmark is repeated, the repetitions of all benchmarks are
// interleaved at random (so that a busy machine's slow spells fall on all
// alike) and only their statistics are printed.

#include "ratio_report.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

int main(int argc, char** argv)
{
    // Showing a frame paints a real window, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // Options given on the command line come later and so win.
    std::vector<char*> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.end(), {repetitions, aggregates, interleaving});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
