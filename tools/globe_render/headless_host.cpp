#include "headless_host.h"

#include "load_png.h"
#include "picture_path.h"
#include "save_png.h"

#include <algorithm>
#include <string>

namespace {

// The Start command shows its background twice before the first frame.
constexpr int kBackgroundShows = 2;

} // namespace

HeadlessHost::HeadlessHost(Globe& globe, const RenderOptions& options)
    : globe_(globe), options_(options), mark_(Clock::now())
{
    if (!options.videoPath.empty())
        video_ = std::make_unique<VideoWriter>(options.videoPath);
}

bool HeadlessHost::sunTicked()
{
    if (framesStarted_++ == 0) {
        timings_.passes = Clock::now() - mark_;
        startFrames();
        if (options_.clouds)
            loadClouds();
        mark_ = Clock::now();
    }
    return options_.sun;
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

void HeadlessHost::showFrame()
{
    const Clock::time_point now = Clock::now();
    if (shows_++ < kBackgroundShows)
        timings_.loads += now - mark_;
    else
        timings_.frames.push_back(now - mark_);
    mark_ = now;
}

void HeadlessHost::runPendingEvents()
{
    const int step = eventSteps_++;
    if (step > 0) {
        const int frame = step - 1;
        writeFrame(frame);
        if (frame == 0)
            timings_.afterFirstFrame = ReadProcessMemory();
        if (progress_)
            progress_->frameDone(frame + 1);
        if (frame + 1 >= framesToRun_) {
            timings_.afterLastFrame = ReadProcessMemory();
            globe_.buffers.StopRequested = true;
        }
    }
    mark_ = Clock::now();
}

// As a tick of the Clouds box during a run does; counted with the loads.
void HeadlessHost::loadClouds()
{
    const Clock::time_point start = Clock::now();
    LoadPng(PicturePath(globe_.ProgramDir, "Earthclouds.png"), globe_.FormOfTexture.ImageHelp);
    timings_.loads += Clock::now() - start;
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
