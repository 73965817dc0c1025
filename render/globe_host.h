#pragma once

#include "frame_region.h"

#include <string>

// The texts of the control panel's eight parameter boxes; the defaults are the
// texts the panel starts with, and globe-render's when an option leaves a box out.
struct ParameterTexts {
    std::string X1 = "-1.2", X2 = "2.5", Y1 = "-1.2", Y2 = "1.57";
    std::string ObsLatit = "15", ObsDist = "100";
    std::string SunLongit = "49", SunLatit = "13";

    bool operator==(const ParameterTexts&) const = default;
};

class GlobeError;

// What the Start command and the frame loop need from the windows. The program's
// windows implement it with the toolkit; the headless renderer and the tests
// implement it without one.
class GlobeHost {
public:
    virtual ~GlobeHost() = default;

    virtual void bringPanelToFront() = 0;
    virtual ParameterTexts parameterTexts() = 0;
    virtual bool sunTicked() = 0;
    virtual bool nightLightTicked() = 0;
    // Read by a Start: ticked, it samples the clouds picture. A host without
    // the box has it unticked.
    virtual bool cloudsTicked() { return false; }
    // Puts the view image on screen now.
    virtual void showFrame() = 0;
    // The same after a frame, which changes only the pixels of `changed`: a
    // window may put just those on screen.
    virtual void showFrameRegion(RegionCut changed)
    {
        static_cast<void>(changed);
        showFrame();
    }
    // Lets pending window events run; the program's windows also wait here for
    // the next refresh of the screen, so the globe turns at an even pace.
    virtual void runPendingEvents() = 0;
    // Whether the view window can be seen now: not minimised, unmapped or on
    // another workspace. While it cannot, the frame loop turns the globe
    // without composing or showing frames.
    virtual bool viewExposed() { return true; }

    // The moments of a run, told to a host that measures or acts on them;
    // by default nothing happens.
    // The Start has loaded its pictures and read the boxes; the per-pixel
    // passes come next.
    virtual void picturesLoaded() {}
    // The run is prepared: the per-pixel buffers are computed and its first
    // frame comes next. Also after a Start served by the frame loop.
    virtual void runPrepared() {}
    // A frame was composed and shown (a frame skipped while the view cannot
    // be seen is neither); its event step comes next.
    virtual void frameShown() {}

    // Shows the error of a Start clicked during a run and served by its frame
    // loop; the run goes on. A host without a window never has such a click,
    // and there the error ends the run like any other.
    virtual void showStartError(const GlobeError& error);

    // A gesture changed the view to these texts of the boxes: the host shows
    // them there. A host without boxes has nothing to show.
    virtual void showParameterTexts(const ParameterTexts& texts) { static_cast<void>(texts); }
};
