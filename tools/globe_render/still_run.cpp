/*
 * Draws a single frame from start to end: loads the pictures, fits the boxes if asked, draws,
 * saves and reports. One lap clock runs through these steps, each reading ending one step and
 * starting the next.
 */
#include "still_run.h"

#include "box_gestures.h"
#include "draw_still.h"
#include "process_memory.h"
#include "save_png.h"
#include "still_pictures.h"
#include "stats_lines.h"

#include <chrono>
#include <iostream>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

std::string MillisecondsSince(Clock::time_point& start)
{
    const Clock::time_point now = Clock::now();
    // exchange hands back the old start and stores now in its place, so no time is lost between
    // laps.
    return Milliseconds(now - std::exchange(start, now));
}

} // namespace

void RunStill(const RenderOptions& options, const std::string& programDir)
{
    Clock::time_point lap = Clock::now();
    StillPictures pictures = LoadStillPictures(programDir, options.clouds, options.size);
    const std::string loads = MillisecondsSince(lap);
    ColumnWorkers workers;
    // Only a reference: the sizes must be read before DrawStill is handed the background by
    // std::move below.
    const Image32& view = pictures.background;
    const ParameterTexts texts = options.fit ? Fitted(options.texts, view.width(), view.height()) : options.texts;
    const PanelSnapshot panel{texts, options.sun, options.lights, options.clouds};
    const Image32 still = DrawStill(pictures.maps, std::move(pictures.background), panel, options.lookAt, workers);
    const std::string drawn = MillisecondsSince(lap);
    if (!options.outPrefix.empty())
        SavePng(options.outPrefix + "-0.png", still);
    const std::string written = MillisecondsSince(lap);
    if (!options.stats)
        return;
    std::cout << "loads:  " << loads << '\n' << "still:  " << drawn << '\n' << "png:    " << written << '\n';
    std::cout << MemoryLine(ReadProcessMemory(), "the still") << '\n';
}
