#pragma once

#include "globe.h"
#include "globe_error.h"
#include "globe_host.h"
#include "pixel_image.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A window stand-in whose event steps, between two beats of a run (RunStart),
// run a script: what the user clicks during the step with a given number
// (0 = the first step, after the Start's click). Clicks can also be queued
// while no events run; they are handled at the next event step, as a real
// window's queue would. It logs every call it gets and every event step:
// "front", "show", "events", the reading of the panel as "frame" at the start
// of every frame, and the moments of the run: "loaded", "prepared", "frame
// shown". A Start reads the panel before its loads and takes the boxes into
// the scene after them: that is logged as "params", where the Start goes on
// past its loads (before it shows the background again), so that a Start
// whose loads fail logs none. The view can be hidden for some beats
// of the run (0 = the first asking).
class ScriptedHost : public GlobeHost {
public:
    explicit ScriptedHost(Globe& globe) : globe_(globe) {}

    ParameterTexts texts;
    bool sun = false;
    bool nightLight = false;
    bool clouds = false;
    std::map<int, std::function<void()>> script;
    std::function<void()> whileReadingParameters; // runs inside a Start's reading of the panel
    std::set<int> hiddenBeats;
    bool keepShownImages = false;
    std::optional<ViewSize> wantedSize; // the size of the window, when it differs from the background's

    std::vector<std::string> log;
    std::vector<Image32> shownImages; // copies of the view image at every show, if kept
    std::vector<std::string> errors;  // messages of the Starts that failed, as the error box would show them
    std::vector<const void*> eventStepStack; // where the stack stood in each event step
    int frames = 0;
    int eventSteps = 0;

    // The user's clicks.
    void pressStop();
    void pressStart(); // clicks Start, catching its error as the window does
    void queue(std::function<void()> click) { queued_.push_back(std::move(click)); }

    // The host's events between two beats.
    void eventStep();

    void bringPanelToFront() override
    {
        log.push_back("front");
        starting_ = true;
    }
    PanelSnapshot panel() override;
    void showFrame() override;
    void picturesLoaded() override
    {
        log.push_back("loaded");
        starting_ = false;
    }
    void runPrepared() override { log.push_back("prepared"); }
    void frameShown() override { log.push_back("frame shown"); }
    bool viewExposed() override { return !hiddenBeats.count(beats_++); }
    std::optional<ViewSize> viewSize() override { return wantedSize; }
    void showParameterTexts(const ParameterTexts& shown) override { texts = shown; }
    void showStartError(const GlobeError& error) override
    {
        errors.push_back(error.what());
        starting_ = false;
        panelRead_ = false;
    }

private:
    Globe& globe_;
    bool starting_ = false; // from a Start's first sight until its pictures are loaded or it failed
    bool panelRead_ = false; // by the Start, not yet logged as "params"
    int beats_ = 0;
    std::vector<std::function<void()>> queued_;
};

// Start clicked and the run driven to its end, beat after beat, the host's
// event step between two; the Start's error comes out of it.
void RunStart(Globe& globe, ScriptedHost& host);

// The log of `frames` frames of the loop.
std::vector<std::string> FramesLog(int frames);
// The log of one Start that runs `frames` frames and serves no other Start.
std::vector<std::string> StartLog(int frames);
// The same for a Start clicked during a run and served by its frame loop.
std::vector<std::string> ServedStartLog(int frames);
