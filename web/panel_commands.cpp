// The panel's buttons and boxes in the page (page.js calls these): each runs
// as the program's handler of the same control does.

#include "the_page.h"

#include "box_hints.h"
#include "clouds_box.h"
#include "now_box.h"
#include "page_calls.h"
#include "read_parameters.h"
#include "start_command.h"

#include <emscripten.h>

#include <cmath>
#include <string>
#include <string_view>

extern "C" {

// Start: while a Start is in progress this returns at once, the click
// recorded for the running Start to serve; otherwise it returns when the run
// ends, having waited for the browser at every event step.
EMSCRIPTEN_KEEPALIVE void globe_start()
{
    Page& page = ThePage();
    RunCommand([&] { RunStartCommand(page.globe, page.host); });
}

// A Start rehearsed unseen once the pictures are in, before the page takes
// clicks: the browser compiles the code it runs and the pictures are kept
// decoded, so the first Start clicked is as quick as any later one. Nothing
// of it is seen or kept for the user: no frame is shown, the Sun box is
// unticked (no night-light draw is taken), an error is left for a Start
// clicked to show, and the view is white again with nothing a gesture could
// change.
EMSCRIPTEN_KEEPALIVE void globe_rehearse_start()
{
    Page& page = ThePage();
    page.host.setUnseen(true);
    try {
        RunStartCommand(page.globe, page.host);
    } catch (const std::exception&) {
    }
    page.host.setUnseen(false);
    page.globe.hand.viewGone();
    page.whiteView();
}

EMSCRIPTEN_KEEPALIVE void globe_stop() { ThePage().globe.runControl.requestStop(); }

EMSCRIPTEN_KEEPALIVE void globe_clouds(int ticked)
{
    RunCommand([&] { ChooseClouds(ThePage().globe, ticked != 0); });
}

// The title of the page's element `id`: what it holds and in what unit, as
// the program's panel says it; empty for an element without one.
EMSCRIPTEN_KEEPALIVE const char* globe_hint(const char* id)
{
    const std::string_view hint = HintFor(id);
    return hint.empty() ? "" : hint.data(); // the table's texts are literals, each ended by a NUL
}

// Sun, night light or Clouds changed: says whether the globe, standing
// still, now waits to show it (globe_apply_while_still, as after a gesture).
EMSCRIPTEN_KEEPALIVE int globe_switches_changed()
{
    ThePage().hand.switchesChanged();
    return ThePage().hand.pending();
}

// The "now" box ticked, or the next minute begun while it stays ticked: the
// sun's boxes take the sun of the minute of nowSeconds (the page's clock,
// seconds since 1970). Returns the seconds until the next minute, when the
// page calls again.
EMSCRIPTEN_KEEPALIVE int globe_sun_of_now(double nowSeconds)
{
    Page& page = ThePage();
    const SunOfMinute sun = SunOfMinuteAt(static_cast<UtcSeconds>(std::floor(nowSeconds)));
    page_set_box_text("sun-lat", sun.texts.latitude.c_str());
    page_set_box_text("sun-lon", sun.texts.longitude.c_str());
    TakeSunOfNow(page.globe, page.host.parameterTexts());
    return static_cast<int>(sun.secondsLeft);
}

// The focus left one of the boxes x1, x2 and y1 for another control (or Return was pressed there).
EMSCRIPTEN_KEEPALIVE void globe_set_y2()
{
    Page& page = ThePage();
    RunCommand([&] {
        const Image32& view = page.globe.viewImage;
        const std::string y2 = SetY2(page.globe.scene, page.host.parameterTexts(), view.width(), view.height());
        page_set_box_text("y2", y2.c_str());
    });
}

} // extern "C"
