#pragma once

#include <cstdint>

// What the page's script (page_library.js, page.js) does for the core: the
// boxes and check boxes of its panel, the canvas, the moments of a run and the
// error line. Elements are named by their id.
extern "C" {

// The text of the input `id` into buffer, cut to size - 1 bytes of UTF-8 and
// a NUL; returns the text's whole length in bytes.
int page_box_text(const char* id, char* buffer, int size);
void page_set_box_text(const char* id, const char* text);
int page_box_ticked(const char* id);

// Puts width x height pixels of red, green, blue, alpha at (left, top) of the
// canvas, which takes the view image's size first.
void page_draw(const std::uint8_t* rgba, int viewWidth, int viewHeight, int left, int top, int width, int height);

// The canvas's size in device pixels (0 x 0 while it is not laid out).
void page_view_size(int* width, int* height);

// Whether the page can be seen (its tab shown, the window not minimised).
int page_view_visible();

// The moments of a run, for the page's counters: a run is prepared; a frame
// was composed (in this many milliseconds, the turn before it included) and shown.
void page_run_prepared();
void page_frame_shown(double composeMilliseconds);

void page_show_error(const char* text);

} // extern "C"
