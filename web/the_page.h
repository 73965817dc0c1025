#pragma once

#include "globe.h"
#include "hand_gestures.h"
#include "page_host.h"

#include <exception>

// The page's folder: the pictures the page fetched lie here under their names.
inline constexpr char kPageFolder[] = "/";

// The one globe of the page, its host and the hand on its canvas. The
// commands the page's script calls (panel_commands.cpp, hand_commands.cpp,
// picture_commands.cpp) work on it.
struct Page {
    Globe globe;
    PageHost host{globe};
    HandGestures hand{globe, host};

    Page();
    // As at the program's start-up: a white 1024 x 768 view image.
    void whiteView();
    // The view before the first Start: the background picture on the white
    // view, from its top left corner, as far as the view reaches. The view
    // keeps the start-up size, which the top edge's rule reads until a Start.
    void backgroundView(const Image24& picture);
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
