// The page's side of the calls the core makes (page_calls.h): each hands its
// work to the page's script, GlobePage (page.js).
mergeInto(LibraryManager.library, {
  page_box_text: function (id, buffer, size) {
    const text = GlobePage.boxText(UTF8ToString(id));
    stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
  },
  page_set_box_text: function (id, text) {
    GlobePage.setBoxText(UTF8ToString(id), UTF8ToString(text));
  },
  page_box_ticked: function (id) {
    return GlobePage.ticked(UTF8ToString(id)) ? 1 : 0;
  },
  page_draw: function (rgba, viewWidth, viewHeight, left, top, width, height) {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    GlobePage.draw(pixels, viewWidth, viewHeight, left, top, width, height);
  },
  page_view_size: function (width, height) {
    const size = GlobePage.viewSize();
    HEAP32[width >> 2] = size.width;
    HEAP32[height >> 2] = size.height;
  },
  page_view_visible: function () {
    return GlobePage.visible() ? 1 : 0;
  },
  page_run_prepared: function () {
    GlobePage.runPrepared();
  },
  page_frame_shown: function (composeMilliseconds) {
    GlobePage.frameShown(composeMilliseconds);
  },
  page_show_error: function (text) {
    GlobePage.showError(UTF8ToString(text));
  },
});
