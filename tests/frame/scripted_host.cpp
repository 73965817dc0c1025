#include "scripted_host.h"

#include "globe_error.h"
#include "start_command.h"

#include <gtest/gtest.h>

namespace {

// A run that a broken loop would never end is stopped here instead.
constexpr int kMaxEventSteps = 200;

} // namespace

void ScriptedHost::pressStart()
{
    try {
        RunStartCommand(globe_, *this);
    } catch (const GlobeError& error) {
        errors.push_back(error.what());
    }
}

ParameterTexts ScriptedHost::parameterTexts()
{
    log.push_back("params");
    if (whileReadingParameters)
        whileReadingParameters();
    return texts;
}

bool ScriptedHost::sunTicked()
{
    log.push_back("frame");
    ++frames;
    return sun;
}

void ScriptedHost::showFrame()
{
    log.push_back("show");
    if (keepShownImages)
        shownImages.push_back(globe_.viewImage);
}

void ScriptedHost::runPendingEvents()
{
    log.push_back("events");
    const int step = eventSteps++;
    if (step >= kMaxEventSteps) {
        ADD_FAILURE() << "the frame loop did not stop";
        pressStop();
        return;
    }
    if (auto click = script.find(step); click != script.end())
        click->second();
    std::vector<std::function<void()>> clicks;
    clicks.swap(queued_);
    for (auto& click : clicks)
        click();
}

std::vector<std::string> StartLog(int frames)
{
    std::vector<std::string> log{"front", "show", "events", "params", "show"};
    for (int frame = 0; frame < frames; ++frame)
        log.insert(log.end(), {"frame", "show", "events"});
    return log;
}
