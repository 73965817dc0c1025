// The hand on the page's canvas (HandGestures), at pixels of the view image;
// page.js calls these. Each says whether a change now waits, which the page
// then shows at its next animation frame by globe_apply_while_still (while
// the globe turns its frame loop applies it instead).

#include "the_page.h"

#include <emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE int globe_pointer_down(int x, int y)
{
    ThePage().hand.pressed(x, y);
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE int globe_pointer_move(int x, int y)
{
    ThePage().hand.dragged(x, y);
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE void globe_pointer_up() { ThePage().hand.released(); }

EMSCRIPTEN_KEEPALIVE int globe_wheel(double notches, int x, int y)
{
    ThePage().hand.wheeled(notches, x, y);
    return ThePage().hand.pending();
}

// step: a HandGestures::Step by its number.
EMSCRIPTEN_KEEPALIVE int globe_step(int step)
{
    ThePage().hand.stepped(static_cast<HandGestures::Step>(step));
    return ThePage().hand.pending();
}

// Home: the globe fitted to the view.
EMSCRIPTEN_KEEPALIVE int globe_fit()
{
    ThePage().hand.fitGlobe();
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE int globe_double_click(int x, int y)
{
    ThePage().hand.doubleClicked(x, y);
    return ThePage().hand.pending();
}

EMSCRIPTEN_KEEPALIVE void globe_apply_while_still() { ThePage().hand.applyWhileStill(); }

} // extern "C"
