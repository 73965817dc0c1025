// The canvas as the view (page.js calls these): what it shows before the
// globe has a view, and the size it takes.

#include "the_page.h"

#include <emscripten.h>

extern "C" {

// Once the pictures are in, before the first Start: the view shows the
// background the Start loads, at the canvas's size.
EMSCRIPTEN_KEEPALIVE void globe_show_background() { ThePage().showWaitingView(); }

// The canvas took another size (PageHost::viewSize tells which). A computed
// view is computed again at that size as the hand's changes are: returns
// whether that now waits (globe_apply_while_still shows it while the globe
// stands still). While a Start loads nothing is asked, as it reads the size
// itself; with no view to change the waiting view takes the size.
EMSCRIPTEN_KEEPALIVE int globe_view_resized()
{
    Page& page = ThePage();
    if (page.globe.hand.viewReady()) {
        page.hand.viewResized();
        return page.hand.pending();
    }
    if (!page.globe.runControl.commandInProgress())
        page.showWaitingView();
    return 0;
}

} // extern "C"
