#include "headless_host.h"

#include "save_png.h"
#include "turn_by_columns.h"

#include <algorithm>
#include <string>
#include <utility>

HeadlessHost::HeadlessHost(Globe& globe, const RenderOptions& options)
    : globe_(globe), options_(options), lapStart_(Clock::now())
{
    if (!options.videoPath.empty())
        video_ = OpenVideo(options.videoPath);
}

HeadlessHost::Clock::duration HeadlessHost::lap()
{
    const Clock::time_point now = Clock::now();
    return now - std::exchange(lapStart_, now);
}

// globe-render makes one Start: the decoded copies the picture store keeps
// for a next one would only hold memory.
void HeadlessHost::picturesLoaded()
{
    timings_.loads += lap();
    loading_ = false;
    globe_.pictures = PictureStore();
}

void HeadlessHost::runPrepared()
{
    TurnByBeats(globe_, beatsBeforeFirstFrame_);
    timings_.passes += lap();
    startFrames();
    lap();
}

void HeadlessHost::frameShown()
{
    timings_.frames.push_back(lap());
    frameToFinish_ = framesShown_++;
}

void HeadlessHost::eventStep()
{
    const Clock::duration before = lap();
    if (loading_)
        timings_.loads += before;
    if (frameToFinish_)
        finishFrame(*std::exchange(frameToFinish_, std::nullopt));
    lap();
}

void HeadlessHost::finishRun()
{
    if (progress_)
        progress_->end();
    if (video_)
        video_->finish();
}

// The list of frame times gets room for every frame to run, written once
// here, so that it does not add to the resident size while the frames run.
void HeadlessHost::startFrames()
{
    framesToRun_ = FramesToRun(options_, globe_.FormOfTexture.wrapWidth());
    timings_.frames.resize(std::size_t(framesToRun_));
    timings_.frames.clear();
    if (video_)
        video_->begin(globe_.viewImage.width(), globe_.viewImage.height());
    progress_.emplace(framesToRun_, video_ || !options_.outPrefix.empty());
}

// The event step after a frame: the frame written out, the memory read after
// the first and the last, and Stop pressed after the last.
void HeadlessHost::finishFrame(int frame)
{
    writeFrame(frame);
    if (frame == 0)
        timings_.afterFirstFrame = ReadProcessMemory();
    if (progress_)
        progress_->frameDone(frame + 1);
    if (frame + 1 >= framesToRun_) {
        timings_.afterLastFrame = ReadProcessMemory();
        globe_.runControl.requestStop();
    }
}

void HeadlessHost::writeFrame(int frame)
{
    if (!options_.outPrefix.empty())
        SavePng(options_.outPrefix + "-" + std::to_string(frame) + ".png", globe_.viewImage);
    if (video_)
        video_->addFrame(globe_.viewImage);
}

std::chrono::duration<double, std::milli> MedianFrame(const StartTimings& timings)
{
    auto frames = timings.frames;
    if (frames.empty())
        return {};
    const auto middle = frames.begin() + std::ptrdiff_t(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return *middle;
}
