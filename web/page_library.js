// The page's side of the calls the core makes (page_calls.h): each hands its
// work to the page's script, GlobePage (page.js). The memory may grow beyond
// 2 GB (a view of 8K): an address comes as a signed number, and `>>> 0` takes
// it as the unsigned one it is.
mergeInto(LibraryManager.library, {
  page_box_text: function (id, buffer, size) {
    const text = GlobePage.boxText(UTF8ToString(id >>> 0));
    stringToUTF8(text, buffer >>> 0, size);
    return lengthBytesUTF8(text);
  },
  page_set_box_text: function (id, text) {
    GlobePage.setBoxText(UTF8ToString(id >>> 0), UTF8ToString(text >>> 0));
  },
  page_box_ticked: function (id) {
    return GlobePage.ticked(UTF8ToString(id >>> 0)) ? 1 : 0;
  },
  page_draw: function (rgba, viewWidth, viewHeight, left, top, width, height) {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba >>> 0, width * height * 4);
    GlobePage.draw(pixels, viewWidth, viewHeight, left, top, width, height);
  },
  page_view_size: function (width, height) {
    const size = GlobePage.viewSize();
    HEAP32[(width >>> 0) / 4] = size.width;
    HEAP32[(height >>> 0) / 4] = size.height;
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
    GlobePage.showError(UTF8ToString(text >>> 0));
  },
});
