"use strict";

// The globe's page: the panel's controls call the core's commands
// (*_commands.cpp), GlobePage gives a run its beats from the browser's
// animation frames and does for the core what page_calls.h asks: boxes,
// canvas, the error line. The pictures are fetched and decoded by the
// browser before the first Start.
//
// For the tests the page counts on window: globeRuns (runs prepared),
// globeFrames (frames composed in the current run), globeBeats (beats of
// the current run: one a frame, composed or not, as while the page is
// hidden), globeFrameIndex (the beat of the frame on the canvas),
// globeStillFrames (frames shown on the globe standing still, after a gesture
// or a switch),
// globeComposeTimes (milliseconds of each frame, the turn included),
// globeFirstFrame (milliseconds from the last Start click to the first frame
// after it) and globePicturesReady. The "now" box reads the page's clock,
// window.globeClock (milliseconds since 1970), which a test may replace.

const kPictures = ["VESZEM1.png", "EarthMap.png", "Lights.png", "Earthclouds.png", "MapEarth.png"];
// While the page cannot be seen the browser sends no animation frames: a
// timer gives the next beat (the browser slows it down).
const kHiddenBeatMilliseconds = 16;
// A beat waiting for an animation frame that the browser withholds (the
// page was hidden meanwhile) comes after this.
const kLongestBeatMilliseconds = 100;
const kComposeTimesKept = 1000;

window.globeRuns = 0;
window.globeFrames = 0;
window.globeBeats = 0;
window.globeFrameIndex = -1;
window.globeStillFrames = 0;
window.globeComposeTimes = [];
window.globeFirstFrame = null;
window.globePicturesReady = false;
window.globeClock = () => Date.now();

const GlobePage = (() => {
  const canvas = document.getElementById("view");
  const context = canvas.getContext("2d");
  const errorLine = document.getElementById("error");
  const hint = document.getElementById("hint");
  let startClickedAt = 0;
  let firstFramePending = false;

  // The view image has the canvas's size in device pixels, whatever size the
  // layout gives it (page.css) and whatever the page's zoom: one pixel of the
  // image a pixel of the screen. The observer keeps that size; the core hears
  // of a change once an animation frame, and then asks for it (viewSize).
  let observedSize = null;
  let resizeAsked = false;
  let coreRuns = false;
  const measuredSize = () => {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return { width: Math.round(box.width * ratio), height: Math.round(box.height * ratio) };
  };
  const observer = new ResizeObserver((entries) => {
    const device = entries[entries.length - 1].devicePixelContentBoxSize?.[0];
    observedSize = device ? { width: device.inlineSize, height: device.blockSize } : measuredSize();
    if (!coreRuns || resizeAsked) return;
    resizeAsked = true;
    requestAnimationFrame(() => {
      resizeAsked = false;
      ShowWhenStill(Module._globe_view_resized());
    });
  });
  try {
    observer.observe(canvas, { box: "device-pixel-content-box" });
  } catch (error) {
    observer.observe(canvas); // a browser without device pixel boxes: the CSS size times the ratio
  }

  function viewSize() {
    return observedSize ?? measuredSize();
  }

  // The canvas takes the view image's size; CSS keeps its place on the page.
  function draw(pixels, viewWidth, viewHeight, left, top, width, height) {
    if (canvas.width !== viewWidth || canvas.height !== viewHeight) {
      canvas.width = viewWidth;
      canvas.height = viewHeight;
    }
    context.putImageData(new ImageData(pixels, width, height), left, top);
  }

  function visible() {
    return document.visibilityState === "visible";
  }

  // The run's next beat, at the next animation frame; the page's events run
  // until then. A beat that wants another asks for it.
  let beatAsked = false;
  function beatSoon() {
    if (beatAsked) return;
    beatAsked = true;
    let beaten = false;
    const beat = () => {
      if (beaten) return;
      beaten = true;
      beatAsked = false;
      window.globeBeats += 1;
      if (Module._globe_beat()) beatSoon();
    };
    if (visible()) {
      requestAnimationFrame(beat);
      setTimeout(beat, kLongestBeatMilliseconds);
    } else {
      setTimeout(beat, kHiddenBeatMilliseconds);
    }
  }

  function showError(text) {
    errorLine.textContent = text;
    errorLine.hidden = false;
  }

  function clearError() {
    errorLine.hidden = true;
    errorLine.textContent = "";
  }

  function startClicked() {
    startClickedAt = performance.now();
    clearError();
  }

  // Before the first Start the view shows the background and the hint.
  function showWaitingView() {
    Module._globe_show_background();
    hint.hidden = false;
  }

  function runPrepared() {
    hint.hidden = true;
    window.globeRuns += 1;
    window.globeFrames = 0;
    window.globeBeats = 0;
    firstFramePending = true;
  }

  function frameShown(composeMilliseconds) {
    window.globeFrames += 1;
    window.globeFrameIndex = window.globeBeats;
    const times = window.globeComposeTimes;
    times.push(composeMilliseconds);
    if (times.length > kComposeTimesKept) times.shift();
    if (firstFramePending) {
      firstFramePending = false;
      window.globeFirstFrame = performance.now() - startClickedAt;
    }
  }

  errorLine.addEventListener("click", clearError);

  return {
    boxText: (id) => document.getElementById(id).value,
    setBoxText: (id, text) => {
      const box = document.getElementById(id);
      box.value = text;
      box.setSelectionRange?.(0, 0); // the start of the text shows, as in the program's boxes
    },
    ticked: (id) => document.getElementById(id).checked,
    coreRuns: () => (coreRuns = true),
    viewSize,
    draw,
    visible,
    beatSoon,
    showError,
    clearError,
    startClicked,
    showWaitingView,
    runPrepared,
    frameShown,
  };
})();

// The browser decodes a picture file with no colour management; the core
// gets the file's bytes and the decoded pixels, or the browser's reason.
async function FetchPicture(name) {
  let response;
  try {
    response = await fetch(name, { cache: "no-cache" });
  } catch (error) {
    return; // the core finds no file and says so when it loads the picture
  }
  if (!response.ok) return;
  const blob = await response.blob();
  const file = new Uint8Array(await blob.arrayBuffer());
  try {
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    const rgba = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    HandPicture(name, file, bitmap.width, bitmap.height, rgba, null);
    bitmap.close();
  } catch (error) {
    HandPicture(name, file, 0, 0, null, error.message || String(error));
  }
}

function HandPicture(name, file, width, height, rgba, reason) {
  const copy = (bytes) => {
    if (!bytes) return 0;
    const pointer = Module._malloc(bytes.length) >>> 0; // beyond 2 GB, as page_library.js says
    Module.HEAPU8.set(bytes, pointer);
    return pointer;
  };
  const filePointer = copy(file);
  const rgbaPointer = copy(rgba);
  Module.ccall(
    "globe_picture_fetched",
    null,
    ["string", "number", "number", "number", "number", "number", "string"],
    [name, filePointer, file.length, width, height, rgbaPointer, reason],
  );
  Module._free(filePointer);
  if (rgbaPointer) Module._free(rgbaPointer);
}

// A change the core now waits to show (a gesture's, a switch's): while the
// globe stands still it shows at the next animation frame; while it turns
// the next beat shows it instead.
let stillScheduled = false;
function ShowWhenStill(pending) {
  if (!pending || stillScheduled) return;
  stillScheduled = true;
  requestAnimationFrame(() => {
    stillScheduled = false;
    Module._globe_apply_while_still();
    window.globeStillFrames += 1;
  });
}

// The hand on the canvas, as on the program's view window (HandGestures):
// one finger or the left button drags, two fingers pinch, the wheel zooms,
// the keys step, Home or a double-click on the sky fits the globe
// (ShowWhenStill).
function ConnectHand() {
  const canvas = document.getElementById("view");
  const kNotchFactor = 1.25; // a notch zooms by this
  const kSteps = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, "+": 4, "=": 4, "-": 5, Escape: 6 };
  const pointers = new Map(); // id -> pixel of the view image
  let pinchDistance = 0;

  // The canvas shows the view image whole, centred in its box (page.css):
  // one image pixel a device pixel, unless the core kept a view of another
  // size than the canvas took.
  const pixelOf = (event) => {
    const box = canvas.getBoundingClientRect();
    const cssPerPixel = Math.min(box.width / canvas.width, box.height / canvas.height);
    const left = box.left + (box.width - canvas.width * cssPerPixel) / 2;
    const top = box.top + (box.height - canvas.height * cssPerPixel) / 2;
    return {
      x: Math.floor((event.clientX - left) / cssPerPixel),
      y: Math.floor((event.clientY - top) / cssPerPixel),
    };
  };
  const pinch = () => {
    const [a, b] = [...pointers.values()];
    return { distance: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) >> 1, y: (a.y + b.y) >> 1 };
  };

  canvas.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    const pixel = pixelOf(event);
    pointers.set(event.pointerId, pixel);
    if (pointers.size === 1) {
      ShowWhenStill(Module._globe_pointer_down(pixel.x, pixel.y));
    } else if (pointers.size === 2) {
      Module._globe_pointer_up(); // two fingers pinch instead of dragging
      pinchDistance = pinch().distance;
    }
  });
  canvas.addEventListener("pointermove", (event) => {
    if (!pointers.has(event.pointerId)) return;
    const pixel = pixelOf(event);
    pointers.set(event.pointerId, pixel);
    if (pointers.size === 1) {
      ShowWhenStill(Module._globe_pointer_move(pixel.x, pixel.y));
    } else if (pointers.size === 2) {
      const now = pinch();
      if (pinchDistance > 0 && now.distance > 0) {
        const notches = Math.log(now.distance / pinchDistance) / Math.log(kNotchFactor);
        ShowWhenStill(Module._globe_wheel(notches, now.x, now.y));
      }
      pinchDistance = now.distance;
    }
  });
  const lifted = (event) => {
    if (!pointers.delete(event.pointerId)) return;
    if (pointers.size === 0) {
      Module._globe_pointer_up();
    } else if (pointers.size === 1) {
      const [pixel] = pointers.values(); // the finger left drags on from where it is
      ShowWhenStill(Module._globe_pointer_down(pixel.x, pixel.y));
    }
  };
  canvas.addEventListener("pointerup", lifted);
  canvas.addEventListener("pointercancel", lifted);
  canvas.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      const notches = -event.deltaY / (event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 3 : 100);
      const pixel = pixelOf(event);
      ShowWhenStill(Module._globe_wheel(notches, pixel.x, pixel.y));
    },
    { passive: false },
  );
  canvas.addEventListener("dblclick", (event) => {
    const pixel = pixelOf(event);
    ShowWhenStill(Module._globe_double_click(pixel.x, pixel.y));
  });
  canvas.addEventListener("keydown", (event) => {
    const step = kSteps[event.key];
    if (step === undefined && event.key !== "Home") return;
    event.preventDefault();
    ShowWhenStill(step === undefined ? Module._globe_fit() : Module._globe_step(step));
  });
}

// The core's table of the panel (panel_table.h), taken once.
const PanelTable = (() => {
  let table = null;
  return () => (table ??= JSON.parse(Module.ccall("globe_panel_table", "string", [], [])));
})();

// The panel's controls as the core's table names them: a
// box's label, what it holds (for a screen reader) and whether it is typed
// into; a switch's and a command's caption. The boxes' texts are the core's
// to set. A control the page leaves out (Exit) is skipped.
function FillPanel() {
  const table = PanelTable();
  for (const box of table.boxes) {
    const input = document.getElementById(box.id);
    if (!input) continue;
    input.disabled = !box.typed;
    input.setAttribute("aria-label", box.unit ? box.meaning + ", " + box.unit : box.meaning);
    for (const label of input.labels) label.textContent = box.label;
  }
  const caption = (row) => row.caption.replace("&", ""); // the panel's Alt keys are the panel's
  for (const tick of table.switches) {
    const input = document.getElementById(tick.id);
    if (input) input.labels[0].querySelector("span").textContent = caption(tick);
  }
  for (const command of table.commands) {
    const button = document.getElementById(command.id);
    if (button) button.textContent = caption(command);
  }
}

// The controls, once the core and the pictures are there.
function ConnectPanel() {
  const byId = (id) => document.getElementById(id);

  // While a run turns the click is served by it, in place, at its next beat.
  byId("start").addEventListener("click", () => {
    GlobePage.startClicked();
    if (Module._globe_start()) GlobePage.beatSoon();
  });
  byId("stop").addEventListener("click", () => Module._globe_stop());
  byId("clouds").addEventListener("change", (event) => {
    GlobePage.clearError();
    Module._globe_clouds(event.target.checked ? 1 : 0);
    ShowWhenStill(Module._globe_switches_changed());
  });
  for (const id of ["sun", "lights"]) {
    byId(id).addEventListener("change", () => ShowWhenStill(Module._globe_switches_changed()));
  }
  // The top-edge rule runs when the focus leaves one of the 2-D window's
  // boxes for another control, and when Return is pressed in one.
  for (const edge of PanelTable().boxes.filter((box) => box.leavingWritesTopEdge)) {
    byId(edge.id).addEventListener("blur", (event) => {
      if (event.relatedTarget) Module._globe_set_y2();
    });
    byId(edge.id).addEventListener("keydown", (event) => {
      if (event.key === "Enter") Module._globe_set_y2();
    });
  }
  byId("panel").addEventListener("submit", (event) => event.preventDefault());
  byId("start").disabled = false;
  byId("stop").disabled = false;
}

// Each control's title, and its labels', from the core's table of hints:
// what it holds and in what unit, as the program's panel says it.
function ShowHints() {
  for (const control of document.querySelectorAll("#panel [id], #view")) {
    const hint = Module.ccall("globe_hint", "string", ["string"], [control.id]);
    if (!hint) continue;
    control.title = hint;
    for (const label of control.labels ?? []) label.title = hint;
  }
}

// The "now" box, by the program's rule (now_box.h): ticked, the sun's boxes
// take the point under the sun at the current minute and follow the clock;
// typing into a sun box unticks it ("input" comes from typing only, not from
// the texts the core writes).
function ConnectSunOfNow() {
  const box = document.getElementById("sun-now");
  let nextMinute = 0;
  const followTheClock = () => {
    clearTimeout(nextMinute);
    if (!box.checked) return;
    const secondsLeft = Module._globe_sun_of_now(window.globeClock() / 1000);
    nextMinute = setTimeout(followTheClock, secondsLeft * 1000);
  };
  box.addEventListener("change", followTheClock);
  for (const id of ["sun-lat", "sun-lon"]) {
    document.getElementById(id).addEventListener("input", () => {
      box.checked = false;
      followTheClock();
    });
  }
}

// The full-screen button: the view (canvas and hint) on the whole screen,
// the canvas then at the screen's device pixels; Esc or the button leaves.
function ConnectFullScreen() {
  const view = document.getElementById("view-frame");
  const button = document.getElementById("full-screen");
  if (!document.fullscreenEnabled) return; // the button stays hidden
  const showState = () => {
    const on = document.fullscreenElement === view;
    button.textContent = on ? "Leave full screen" : "Full screen";
    button.title = on ? "Back to the page (Esc)" : "The view on the whole screen (Esc leaves it)";
  };
  button.addEventListener("click", () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    view
      .requestFullscreen({ navigationUI: "hide" })
      .then(() => document.getElementById("view").focus())
      .catch((error) => GlobePage.showError("The browser refused full screen: " + error.message));
  });
  document.addEventListener("fullscreenchange", showState);
  showState();
  button.hidden = false;
}

ConnectFullScreen();

var Module = {
  onRuntimeInitialized: async () => {
    GlobePage.coreRuns();
    FillPanel();
    ShowHints();
    await Promise.all(kPictures.map(FetchPicture));
    GlobePage.showWaitingView();
    window.globePicturesReady = true;
    document.getElementById("status").textContent = "";
    ConnectPanel();
    ConnectSunOfNow();
    ConnectHand();
  },
};
