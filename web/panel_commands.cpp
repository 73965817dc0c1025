// The panel's buttons and boxes in the page (page.js calls these): each runs
// as the program's handler of the same control does.

#include "the_page.h"

#include "box_hints.h"
#include "clouds_box.h"
#include "now_box.h"
#include "panel_table_json.h"
#include "read_parameters.h"
#include "start_command.h"

#include <emscripten.h>

#include <cmath>
#include <string>
#include <string_view>

extern "C" {

// Start: shows the background and returns whether a run began, which the
// page then gives beats (globe_beat) from its animation frames; while a Start
// is in progress the click is recorded for it to serve.
EMSCRIPTEN_KEEPALIVE int globe_start()
{
    Page& page = ThePage();
    bool began = false;
    RunCommand([&] { began = StartClicked(page.globe, page.host); });
    return began;
}

// One beat of the run: the rest of the Start and the first frame, or the
// next frame. Returns whether the run wants another beat; an error ends the
// run and is shown.
EMSCRIPTEN_KEEPALIVE int globe_beat()
{
    Page& page = ThePage();
    bool goesOn = false;
    page.host.beatBegins();
    RunCommand([&] { goesOn = Beat(page.globe, page.host, page.frames); });
    return goesOn;
}

// The panel's table, from which the page's script fills in its boxes,
// switches and commands (PanelTableJson).
EMSCRIPTEN_KEEPALIVE const char* globe_panel_table()
{
    static const std::string table = PanelTableJson();
    return table.c_str();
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
    PageHost::setBoxText(BoxId::SunLatit, sun.texts.latitude);
    PageHost::setBoxText(BoxId::SunLongit, sun.texts.longitude);
    TakeSunOfNow(page.globe, page.host.panel().texts);
    return static_cast<int>(sun.secondsLeft);
}

// The focus left one of the boxes x1, x2 and y1 for another control (or Return was pressed there).
EMSCRIPTEN_KEEPALIVE void globe_set_y2()
{
    Page& page = ThePage();
    RunCommand([&] {
        const Image32& view = page.globe.viewImage;
        const std::string y2 = SetY2(page.globe.scene, page.host.panel().texts, view.width(), view.height());
        PageHost::setBoxText(BoxId::Y2, y2);
    });
}

} // extern "C"
