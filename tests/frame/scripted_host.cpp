/*
 * Plays the window for a run: it logs the host's calls, runs the clicks due in each event step,
 * and builds the logs a test expects. RunStart hands eventStep to the plain loop, and the clicks
 * there act on the same Globe that the loop is turning.
 */
#include "scripted_host.h"

#include "globe_error.h"
#include "start_command.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A run that a broken loop would never end is stopped here instead.
constexpr int kMaxEventSteps = 200;

std::vector<std::string> WithFrames(std::vector<std::string> log, int frames)
{
    const std::vector<std::string> more = FramesLog(frames);
    log.insert(log.end(), more.begin(), more.end());
    return log;
}

} // namespace

void ScriptedHost::pressStop() { globe_.runControl.requestStop(); }

void ScriptedHost::pressStart()
{
    try {
        StartClicked(globe_, *this);
    } catch (const GlobeError& error) {
        errors.push_back(error.what());
    }
}

PanelSnapshot ScriptedHost::panel()
{
    if (starting_) {
        panelRead_ = true;
        if (whileReadingParameters)
            whileReadingParameters();
    } else {
        log.push_back("frame");
        ++frames;
    }
    return {texts, sun, nightLight, clouds};
}

void ScriptedHost::showFrame()
{
    if (std::exchange(panelRead_, false))
        log.push_back("params");
    log.push_back("show");
    if (keepShownImages)
        shownImages.push_back(globe_.viewImage);
}

void ScriptedHost::eventStep()
{
    log.push_back("events");
    eventStepStack.push_back(__builtin_frame_address(0)); // not a local's place, which a sanitizer may move
    const int step = eventSteps++;
    // Steps count from 0, so step 200 is the first to fail. It skips the script and the queue,
    // whose clicks could start the run again.
    if (step >= kMaxEventSteps) {
        ADD_FAILURE() << "the run did not stop";
        pressStop();
        return;
    }
    if (auto click = script.find(step); click != script.end())
        click->second();
    // Swapped out after the script's click, so what that click queues still runs in this step. A
    // queued click that queues another leaves it for the next step, and the vector being walked
    // stays unchanged.
    std::vector<std::function<void()>> clicks;
    clicks.swap(queued_);
    for (auto& click : clicks)
        click();
}

void RunStart(Globe& globe, ScriptedHost& host)
{
    RunStartInPlainLoop(globe, host, [&host] { host.eventStep(); });
}

std::vector<std::string> FramesLog(int frames)
{
    std::vector<std::string> log;
    for (int frame = 0; frame < frames; ++frame)
        log.insert(log.end(), {"frame", "show", "frame shown", "events"});
    return log;
}

std::vector<std::string> StartLog(int frames)
{
    return WithFrames({"front", "show", "events", "params", "show", "loaded", "prepared"}, frames);
}

std::vector<std::string> ServedStartLog(int frames)
{
    // Unlike StartLog, no "events" stands between the first "show" and "params".
    return WithFrames({"front", "show", "params", "show", "loaded", "prepared"}, frames);
}
