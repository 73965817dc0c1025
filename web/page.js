"use strict";

// The globe's page: the panel's controls call the core's commands
// (*_commands.cpp), and GlobePage does for the core what page_calls.h asks:
// boxes, canvas, animation frames, the error line. The pictures are fetched
// and decoded by the browser before the first Start.
//
// For the tests the page counts on window: globeRuns (runs prepared),
// globeFrames (frames composed in the current run), globeBeats (event steps
// of the current run: one a frame, composed or not, as while the page is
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
// A wait for an animation frame that the browser withholds (the page was
// hidden meanwhile) ends after this.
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

  // One canvas pixel is one pixel of the screen, whatever the page's zoom.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = canvas.width / ratio + "px";
    canvas.style.height = canvas.height / ratio + "px";
  }

  function draw(pixels, viewWidth, viewHeight, left, top, width, height) {
    if (canvas.width !== viewWidth || canvas.height !== viewHeight) {
      canvas.width = viewWidth;
      canvas.height = viewHeight;
      fitCanvas();
    }
    context.putImageData(new ImageData(pixels, width, height), left, top);
  }

  function visible() {
    return document.visibilityState === "visible";
  }

  function nextBeat(wakeUp) {
    let woken = false;
    const wake = () => {
      if (!woken) {
        woken = true;
        window.globeBeats += 1;
        wakeUp();
      }
    };
    if (visible()) {
      requestAnimationFrame(wake);
      setTimeout(wake, kLongestBeatMilliseconds);
    } else {
      setTimeout(wake, kHiddenBeatMilliseconds);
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

  window.addEventListener("resize", fitCanvas);
  errorLine.addEventListener("click", clearError);
  fitCanvas();

  return {
    boxText: (id) => document.getElementById(id).value,
    setBoxText: (id, text) => {
      const box = document.getElementById(id);
      box.value = text;
      box.setSelectionRange?.(0, 0); // the start of the text shows, as in the program's boxes
    },
    ticked: (id) => document.getElementById(id).checked,
    draw,
    visible,
    nextBeat,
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
    const pointer = Module._malloc(bytes.length);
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
// the keys step (ShowWhenStill).
function ConnectHand() {
  const canvas = document.getElementById("view");
  const kNotchFactor = 1.25; // a notch zooms by this
  const kSteps = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, "+": 4, "=": 4, "-": 5, Escape: 6 };
  const pointers = new Map(); // id -> pixel of the view image
  let pinchDistance = 0;

  const pixelOf = (event) => {
    const box = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - box.left) * canvas.width) / box.width),
      y: Math.floor(((event.clientY - box.top) * canvas.height) / box.height),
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
  canvas.addEventListener("keydown", (event) => {
    const step = kSteps[event.key];
    if (step === undefined) return;
    event.preventDefault();
    ShowWhenStill(Module._globe_step(step));
  });
}

// The controls, once the core and the pictures are there.
function ConnectPanel() {
  let run = null; // the Start command in progress, while it waits for the browser
  const byId = (id) => document.getElementById(id);

  byId("start").addEventListener("click", () => {
    GlobePage.startClicked();
    if (run) {
      Module._globe_start(); // served by the run in progress, in place
      return;
    }
    run = Promise.resolve(Module.ccall("globe_start", null, [], [], { async: true })).finally(() => {
      run = null;
    });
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
  // The top-edge rule runs when the focus leaves one of these boxes for
  // another control, and when Return is pressed in one.
  for (const id of ["x1", "x2", "y1"]) {
    byId(id).addEventListener("blur", (event) => {
      if (event.relatedTarget) Module._globe_set_y2();
    });
    byId(id).addEventListener("keydown", (event) => {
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

var Module = {
  onRuntimeInitialized: async () => {
    ShowHints();
    await Promise.all(kPictures.map(FetchPicture));
    Module._globe_rehearse_start();
    GlobePage.showWaitingView();
    window.globePicturesReady = true;
    document.getElementById("status").textContent = "";
    ConnectPanel();
    ConnectSunOfNow();
    ConnectHand();
  },
};
