#pragma once

#include "globe.h"
#include "globe_error.h"
#include "globe_host.h"
#include "pixel_image.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// A window stand-in whose event steps run a script: what the user clicks
// during the step with a given number (0 = the first call of runPendingEvents).
// Clicks can also be queued while no events run; they are handled at the next
// event step, as a real window's queue would. It logs every call it gets:
// "front", "params", "show", "events", "frame" for the reading of the Sun
// box, which happens once at the start of every frame, and the moments of the
// run: "loaded", "prepared", "frame shown". The view can be hidden
// for some beats of the frame loop (0 = the loop's first asking).
class ScriptedHost : public GlobeHost {
public:
    explicit ScriptedHost(Globe& globe) : globe_(globe) {}

    ParameterTexts texts;
    bool sun = false;
    bool nightLight = false;
    bool clouds = false;
    std::map<int, std::function<void()>> script;
    std::function<void()> whileReadingParameters; // runs inside parameterTexts()
    std::set<int> hiddenBeats;
    bool keepShownImages = false;

    std::vector<std::string> log;
    std::vector<Image32> shownImages; // copies of the view image at every show, if kept
    std::vector<std::string> errors;  // messages of the Starts that failed, as the error box would show them
    std::vector<const void*> eventStepStack; // where the stack stood in each event step
    int frames = 0;
    int eventSteps = 0;

    // The user's clicks.
    void pressStop();
    void pressStart(); // runs the Start command, catching its error as the window does
    void queue(std::function<void()> click) { queued_.push_back(std::move(click)); }

    void bringPanelToFront() override { log.push_back("front"); }
    ParameterTexts parameterTexts() override;
    bool sunTicked() override;
    bool nightLightTicked() override { return nightLight; }
    bool cloudsTicked() override { return clouds; }
    void showFrame() override;
    void runPendingEvents() override;
    void picturesLoaded() override { log.push_back("loaded"); }
    void runPrepared() override { log.push_back("prepared"); }
    void frameShown() override { log.push_back("frame shown"); }
    bool viewExposed() override { return !hiddenBeats.count(beats_++); }
    void showStartError(const GlobeError& error) override { errors.push_back(error.what()); }

private:
    Globe& globe_;
    int beats_ = 0;
    std::vector<std::function<void()>> queued_;
};

// The log of `frames` frames of the loop.
std::vector<std::string> FramesLog(int frames);
// The log of one Start that runs `frames` frames and serves no other Start.
std::vector<std::string> StartLog(int frames);
// The same for a Start clicked during a run and served by its frame loop.
std::vector<std::string> ServedStartLog(int frames);
