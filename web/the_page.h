#pragma once

#include "compose_frame.h"
#include "frame_composing.h"
#include "globe.h"
#include "hand_gestures.h"
#include "page_host.h"

#include <exception>

// The page's folder: the pictures the page fetched lie here under their names.
inline constexpr char kPageFolder[] = "/";

// The one globe of the page, its host, the frames its beats show and the
// hand on its canvas. The
// commands the page's script calls (panel_commands.cpp, hand_commands.cpp,
// picture_commands.cpp) work on it.
struct Page {
    Globe globe;
    PageHost host{globe};
    FrameComposing frames = ProgramFrames(); // kept from beat to beat, with the kernel's scratch
    HandGestures hand{globe, host};

    Page();
    // The view while no run has a view to change (before the first Start,
    // after a Start that failed), at the canvas's size: the background a
    // Start would load for it (the picture at its own size, else the sky
    // drawn), or white while the picture is not there or the size is one the
    // view cannot take. A view that so changes its size writes the top edge
    // for its shape, as a computed view's resize does; a resize never shows
    // an error.
    void showWaitingView();
};

Page& ThePage();

// Runs a command at a handler's edge: an error ends the command and is shown
// under the panel, as the program's error box shows it, and the page goes on.
template <typename Command>
void RunCommand(Command&& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        PageHost::showError(error);
    }
}
