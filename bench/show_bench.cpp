// Showing a frame: the repaint of the view window after a frame, on Qt's
// offscreen platform, as the program's frame loop asks for it.

#include "bench_globe.h"
#include "compose_frame.h"
#include "draw3d_window.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void ShowFrame(benchmark::State& state)
{
    const std::unique_ptr<Globe> globe = StartedGlobe();
    TDraw3D window(*globe);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(1024, 768);
    window.show();
    QCoreApplication::processEvents();
    ComposeFrame(*globe, {true, false}, globe->random);
    const ViewRect drawn = globe->buffers.globeBounds();
    const QRect changed(QPoint(drawn.left, drawn.top), QPoint(drawn.right, drawn.bottom));
    for (auto _ : state) {
        state.PauseTiming();
        ComposeFrame(*globe, {true, false}, globe->random);
        CountTurn(*globe);
        state.ResumeTiming();
        window.showImageNow(changed);
    }
}

} // namespace

BENCHMARK(ShowFrame)->Unit(benchmark::kMillisecond);
