// One step of each gesture on the program's pictures and the 1024 x 768 view,
// beside the passes: a tilt (the view computed again from new boxes, the turn
// kept, then one frame) and a drag sideways (a turn by columns as extra
// unseen beats, the loop's turn, then one frame), with the sun and the night
// lights on.

#include "apply_hand_change.h"
#include "bench_globe.h"
#include "compose_frame.h"
#include "turn_by_columns.h"

#include <benchmark/benchmark.h>

namespace {

constexpr FrameSwitches kSunAndNightLight{true, true};

// Between two latitudes, so that every step computes a view that differs.
void TiltStep(benchmark::State& state)
{
    auto globe = StartedGlobe();
    FirstFrameHost host(*globe, kSunAndNightLight);
    ParameterTexts texts;
    bool up = false;
    for (auto _ : state) {
        texts.ObsLatit = up ? "16" : "15";
        up = !up;
        ApplyHandChange(*globe, host, HandChange{texts, 0});
        ComposeFrame(*globe, host);
    }
}

// 300 columns: 4 t = 300 modulo 2047 takes t = 75 extra beats.
void DragStep(benchmark::State& state)
{
    auto globe = StartedGlobe();
    FirstFrameHost host(*globe, kSunAndNightLight);
    for (auto _ : state) {
        ApplyHandChange(*globe, host, HandChange{std::nullopt, 300});
        CountTurn(*globe);
        ComposeFrame(*globe, host);
    }
}

// The turns a view computed again makes anew: an hour of turning at 60
// frames a second is 216,000 beats.
void BeatsOfAnHour(benchmark::State& state)
{
    auto globe = StartedGlobe();
    for (auto _ : state)
        TurnByBeats(*globe, 216000);
}

} // namespace

BENCHMARK(TiltStep)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BeatsOfAnHour)->Unit(benchmark::kMillisecond);
