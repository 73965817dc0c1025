#pragma once

#include "globe.h"
#include "globe_host.h"
#include "process_memory.h"
#include "progress_line.h"
#include "render_options.h"
#include "video_sink.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// How long the parts of one Start took, and the memory the process held.
struct StartTimings {
    std::chrono::duration<double, std::milli> loads{};  // the five pictures, as the Start reads them
    std::chrono::duration<double, std::milli> passes{}; // viewer set-up, sun and the three per-pixel passes
    std::vector<std::chrono::duration<double, std::milli>> frames; // turn and compose, one per frame
    std::optional<ProcessMemory> afterFirstFrame;       // read in the first frame's event step
    std::optional<ProcessMemory> afterLastFrame;        // read in the last frame's event step
};

// The windows of a single Start, without a screen, driven by a plain loop
// (RunStartInPlainLoop, eventStep between two beats): the boxes hold the
// options' texts and ticks, frames follow each other with no pacing, each
// shown frame is written out if asked (as a PNG, into the video, or both),
// and Stop is pressed in the event step of the last frame to run
// (FramesToRun, known once the run is prepared). With --clouds the Clouds
// box is ticked: the Start samples the clouds picture.
//
// The video file is opened when the host is made, and its encoder set up
// when the run is prepared, so that every error about it comes before a
// frame is composed. finishRun() completes it after the Start.
//
// The times follow the moments the Start tells its host: the loads until the
// pictures are loaded, the passes until the run is prepared, each frame from
// the end of the last event step until it is shown. The event steps count in
// no figure. The memory is read in the event steps of the first and the last
// frame.
class HeadlessHost : public GlobeHost {
public:
    // Raises GlobeError where the video cannot be written.
    HeadlessHost(Globe& globe, const RenderOptions& options);

    PanelSnapshot panel() override { return {options_.texts, options_.sun, options_.lights, options_.clouds}; }
    void showFrame() override {}
    // --size; without it the background picture's size.
    std::optional<ViewSize> viewSize() override { return options_.size; }
    // Its event step, between two beats of the run.
    void eventStep();
    void picturesLoaded() override;
    void runPrepared() override;
    void frameShown() override;

    // The run's first frame comes after `beats` unseen beats (a look-at's turn).
    void turnBeforeTheFirstFrame(std::uint32_t beats) { beatsBeforeFirstFrame_ = beats; }

    // Completes the video and the progress line once the Start has ended.
    void finishRun();

    const StartTimings& timings() const { return timings_; }

private:
    using Clock = std::chrono::steady_clock;

    // The time since the last lap ended; the next begins now.
    Clock::duration lap();
    void startFrames();
    void finishFrame(int frame);
    void writeFrame(int frame);

    Globe& globe_;
    const RenderOptions& options_;
    StartTimings timings_;
    Clock::time_point lapStart_;
    bool loading_ = true;                 // the pictures are not all loaded yet
    std::optional<int> frameToFinish_;    // shown, its event step still to come
    int framesShown_ = 0;
    int framesToRun_ = 1;
    std::uint32_t beatsBeforeFirstFrame_ = 0;
    std::unique_ptr<VideoSink> video_;
    std::optional<ProgressLine> progress_;
};

// The median of the frame times; zero for none.
std::chrono::duration<double, std::milli> MedianFrame(const StartTimings& timings);
