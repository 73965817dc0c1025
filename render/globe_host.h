#pragma once

#include "frame_region.h"
#include "pixel_colour.h"
#include "panel_table.h"
#include "view_size.h"

#include <optional>

// What the core reads from the windows, at a Start (the texts, and whether
// Clouds is ticked) and at every frame it composes (the switches): the panel
// as it stands at that moment, in one piece.
struct PanelSnapshot {
    ParameterTexts texts;
    bool sun = false;        // "Sun" ticked: the frames are shaded
    bool nightLight = false; // "night light" ticked: with the Sun, the dark side shows the lights
    bool clouds = false;     // "Clouds" ticked

    bool operator==(const PanelSnapshot&) const = default;
};

class GlobeError;

// The windows as the Start and the beats of a run meet them: what the core
// reads (the panel's snapshot; whether the view can be seen),
// and what it tells them (show the view image or a region of it, the
// moments of a run, an error, the boxes a gesture changed). The program's
// windows implement it with the toolkit; the page, the headless renderer,
// the benchmarks and the tests without one. The host drives the run: it calls
// the Start when Start is clicked and a beat whenever its loop is ready for
// the next frame (start_command.h); nothing here waits or runs events.
class GlobeHost {
public:
    virtual ~GlobeHost() = default;

    // What the core reads.
    virtual PanelSnapshot panel() = 0;
    // The two switches a frame reads, from the same panel: by default taken
    // from the snapshot; a host whose box texts each cost a read gives them
    // alone, so a frame reads no text.
    virtual FrameSwitches switches()
    {
        const PanelSnapshot snapshot = panel();
        return {snapshot.sun, snapshot.nightLight};
    }
    // Whether the view window can be seen now: not minimised, unmapped or on
    // another workspace. While it cannot, the beats turn the globe without
    // composing or showing frames.
    virtual bool viewExposed() { return true; }
    // The size the view image is to have, read when a Start loads the
    // background: none for the background picture's own size (a host with a
    // window of that size, or without a window), else the window's size in
    // device pixels, for which the starry sky is drawn when the picture has
    // another size.
    virtual std::optional<ViewSize> viewSize() { return std::nullopt; }

    // What the core tells.
    virtual void bringPanelToFront() {}
    // Puts the view image on screen now.
    virtual void showFrame() = 0;
    // The same after a frame, which changes only the pixels of `changed`: a
    // window may put just those on screen.
    virtual void showFrameRegion(RegionCut changed)
    {
        static_cast<void>(changed);
        showFrame();
    }

    // The moments of a run, told to a host that measures or acts on them;
    // by default nothing happens.
    // The Start has loaded its pictures and read the boxes; the per-pixel
    // passes come next.
    virtual void picturesLoaded() {}
    // The run is prepared: the per-pixel buffers are computed and its first
    // frame comes next. Also after a Start served by a beat of the run.
    virtual void runPrepared() {}
    // A frame was composed and shown (a frame skipped while the view cannot
    // be seen is neither); the host's events come next.
    virtual void frameShown() {}

    // Shows the error of a Start clicked during a run and served by one of
    // its beats; the run goes on. A host without a window never has such a
    // click, and there the error ends the run like any other.
    virtual void showStartError(const GlobeError& error);

    // A gesture changed the view to these texts of the boxes: the host shows
    // them there. A host without boxes has nothing to show.
    virtual void showParameterTexts(const ParameterTexts& texts) { static_cast<void>(texts); }
};
