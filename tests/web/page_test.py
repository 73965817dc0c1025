#!/usr/bin/python3
"""The globe's page in a real browser (Debian's headless Chromium, driven by
chromedriver through Selenium): the pictures the browser decodes are the
program's, every frame the canvas shows is globe-render's frame of the same
index for the same boxes and switches, byte for byte, on several scenes, and a
missing picture shows the program's error while the page goes on working;
before the first Start the view shows the background with a hint, and the
"now" box writes the sun of the clock's minute. On a phone and in a desktop
window the view fills the width it is given at the screen's device pixels,
follows a change of size and goes full screen; Home and a double-click on the
sky fit the globe.
Prints the page's frame times, a beat apart as a run meets them and back to back,
and its first frame after Start.

    page_test.py --page BUILD_WEB --native BUILD
"""

import argparse
import base64
import concurrent.futures
import functools
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PICTURES = ["VESZEM1.png", "EarthMap.png", "Lights.png", "Earthclouds.png", "MapEarth.png"]
TIMED_FRAMES = 300
SETTINGS = [("Sun off", False, False), ("Sun", True, False), ("Sun and night light", True, True)]
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"]

# The scenes turned after the default one, on the same page: each a Start
# clicked while the globe turns (served in place).
SCENES = [
    ("equator", {"obs-lat": "0", "sun-lon": "170"}),
    ("south", {"obs-lat": "-45", "sun-lat": "-10", "sun-lon": "49"}),
    ("narrow window", {"obs-lat": "15", "sun-lat": "13", "x1": "-1.5", "x2": "1.5", "y1": "-1.5"}),
]


class Failures:
    def __init__(self):
        self.lines = []

    def check(self, ok, line):
        print(("ok    " if ok else "FAIL  ") + line, flush=True)
        if not ok:
            self.lines.append(line)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    hidden = set()   # names answered with 404, as if the files were missing
    damaged = set()  # names answered with only their first bytes

    def log_message(self, *args):
        pass

    def do_GET(self):
        name = self.path.lstrip("/").split("?")[0]
        if name in self.hidden:
            self.send_error(404, "File not found")
            return
        if name in self.damaged:
            with open(os.path.join(self.directory, name), "rb") as file:
                start = file.read(100)
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(start)))
            self.end_headers()
            self.wfile.write(start)
            return
        super().do_GET()

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        # An isolated page's performance.now() counts in microseconds, not in tenths of a millisecond.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# A style sheet of the user's, before the page's own scripts run: the view
# `arguments` device pixels in size, as globe-render draws it, beside the layout.
FIXED_VIEW = """
const style = document.createElement("style");
style.textContent = "#view { width: %gpx !important; height: %gpx !important } .view-frame { flex: none !important }";
new MutationObserver((changes, observer) => {
  if (!document.head) return;
  document.head.appendChild(style);
  observer.disconnect();
}).observe(document, {childList: true, subtree: true});
"""


def open_chromium(profile, scale=1, view=(1024, 768)):
    """Chromium on a screen of `scale` device pixels to a CSS pixel, the
    page's view of the size `view` (None: the size the layout gives it)."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + profile, "--window-size=1400,1000",
                                  "--force-device-scale-factor=%g" % scale]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if view:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": FIXED_VIEW % (view[0] / scale, view[1] / scale)})
    return driver


def wait_for(driver, script, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.05)
    raise RuntimeError("gave up waiting for " + what)


def load_page(driver, url):
    driver.get(url)
    wait_for(driver, "return window.globePicturesReady", "the pictures")


def set_boxes(driver, texts):
    """Types each box's text as a user would; Tab leaves it for the next control."""
    for box, text in texts.items():
        element = driver.find_element(By.ID, box)
        element.clear()
        element.send_keys(text, Keys.TAB)


def click(driver, element_id):
    driver.find_element(By.ID, element_id).click()


# Clicks the controls in turn, `frames` frames apart, all within the page, so
# that the globe turns no further than asked between them.
CLICKS_FRAMES_APART = """
const [ids, frames] = arguments, done = arguments[arguments.length - 1];
const next = (i) => {
  if (i === ids.length) return done();
  document.getElementById(ids[i]).click();
  const target = window.globeFrames + frames;
  const wait = () => (window.globeFrames >= target || i + 1 === ids.length ? next(i + 1) : requestAnimationFrame(wait));
  wait();
};
next(0);
"""


def click_frames_apart(driver, ids, frames):
    driver.execute_async_script(CLICKS_FRAMES_APART, ids, frames)


def ticked(driver, element_id, state):
    box = driver.find_element(By.ID, element_id)
    if box.is_selected() != state:
        box.click()


# The canvas's pixels as red, green, blue rows, with the beats of the run up
# to the frame they show (as many frames as globe-render makes to end with
# it), taken in one task of the page: they belong together.
SNAPSHOT = """
const canvas = document.getElementById("view");
const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
const rgb = new Uint8Array(rgba.length / 4 * 3);
for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
  rgb[j] = rgba[i]; rgb[j + 1] = rgba[i + 1]; rgb[j + 2] = rgba[i + 2];
}
let text = "";
for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
const boxes = {};
for (const id of arguments[0]) boxes[id] = document.getElementById(id).value;
return [window.globeFrameIndex + 1, canvas.width, canvas.height, btoa(text), boxes];
"""


@functools.cache
def box_names(driver):
    """The boxes' names from the core's table of the panel: the ids of the
    page's inputs, and globe-render's options with "--" before them."""
    table = driver.execute_script("return Module.ccall('globe_panel_table', 'string', [], [])")
    return [box["id"] for box in json.loads(table)["boxes"]]


def snapshot(driver):
    frames, width, height, pixels, boxes = driver.execute_script(SNAPSHOT, box_names(driver))
    return frames, width, height, base64.b64decode(pixels), boxes


def rendered_frame(native, work, texts, switches, frames):
    """globe-render's frame of index frames - 1 for these boxes, as red, green, blue rows."""
    prefix = os.path.join(work, "frame")
    command = [os.path.join(native, "globe-render"), "--dir", native, "--frames", str(frames), "--out", prefix]
    for box, text in texts.items():
        command += ["--" + box + "=" + text]
    command += ["--" + switch for switch in switches]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    last = "%s-%d.png" % (prefix, frames - 1)
    raw = os.path.join(work, "frame.rgb")
    subprocess.run([os.path.join(native, "picture-bytes"), "--rgb", last, raw], check=True)
    with open(raw, "rb") as file:
        pixels = file.read()
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    return pixels


class Frames:
    """Snapshots of the canvas, taken while the page runs and compared with
    globe-render's frames afterwards, so that the page turns no further meanwhile."""

    def __init__(self):
        self.taken = []

    def take(self, driver, what, switches):
        """The canvas now; a frame shown while the globe stands still is at
        the turn of the run's last frame."""
        frames, width, height, pixels, boxes = snapshot(driver)
        self.taken.append((what, boxes, switches, frames, width, height, pixels))

    def compare(self, failures, native, work):
        # globe-render runs two at a time, each in a folder of its own.
        def render(index, taken):
            folder = os.path.join(work, str(index))
            os.makedirs(folder)
            return rendered_frame(native, folder, taken[1], taken[2], taken[3]) if taken[3] > 0 else b""

        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            rendered = list(pool.map(render, range(len(self.taken)), self.taken))
        for (what, texts, switches, frames, width, height, pixels), expected in zip(self.taken, rendered):
            if pixels == expected:
                differing = 0
            elif len(pixels) != len(expected):
                differing = -1
            else:
                differing = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != expected[i:i + 3])
            failures.check(frames > 0 and differing == 0,
                           "%s: frame %d of the page (%dx%d) is globe-render's, byte for byte%s"
                           % (what, frames - 1, width, height,
                              "" if differing == 0 else " (%d pixels differ)" % differing))


def wait_for_frames(driver, count):
    wait_for(driver, "return window.globeFrames >= %d" % count, "%d frames" % count)


# True once the canvas has had no new frame for five animation frames of the
# browser (a turning globe shows one at each), false if it still has after 600.
STANDS_STILL = """
const done = arguments[arguments.length - 1];
let last = window.globeFrames, still = 0, ticks = 0;
const tick = () => {
  still = window.globeFrames === last ? still + 1 : 0;
  last = window.globeFrames;
  if (still >= 5) return done(true);
  if (++ticks >= 600) return done(false);
  requestAnimationFrame(tick);
};
requestAnimationFrame(tick);
"""


def wait_until_still(driver):
    return driver.execute_async_script(STANDS_STILL)


def median_compose(driver, count):
    times = driver.execute_script("return window.globeComposeTimes.slice(-%d)" % count)
    return statistics.median(times)


INITIAL_TEXTS = {"obs-lat": "15", "obs-dist": "100", "sun-lat": "13", "sun-lon": "49",
                 "x1": "-1.2", "x2": "2.5", "y1": "-1.2", "y2": "1.57"}


def check_panel(failures, driver):
    """The boxes' initial texts, the canvas pixel for pixel, and the top-edge rule."""
    texts = {box: driver.find_element(By.ID, box).get_attribute("value") for box in box_names(driver)}
    failures.check(texts == INITIAL_TEXTS, "the boxes show the program's initial texts: %s" % texts)
    failures.check(not driver.find_element(By.ID, "y2").is_enabled(), "the top edge's box is disabled")
    set_boxes(driver, {"x1": "0", "x2": "1", "y1": "0"})
    top = driver.find_element(By.ID, "y2").get_attribute("value")
    failures.check(top == "0.75", "leaving a 2-D window box writes the top edge: 0, 1, 0 give %s" % top)
    box = driver.find_element(By.ID, "x2")
    box.clear()
    box.send_keys("3", Keys.ENTER)
    top = driver.find_element(By.ID, "y2").get_attribute("value")
    failures.check(top == "2.25", "Return in a 2-D window box writes the top edge: 0, 3, 0 give %s" % top)
    set_boxes(driver, {"x1": INITIAL_TEXTS["x1"], "x2": INITIAL_TEXTS["x2"], "y1": INITIAL_TEXTS["y1"]})
    top = driver.find_element(By.ID, "y2").get_attribute("value")
    failures.check(top == "1.57", "the initial window gives the top edge 1.57 again: %s" % top)
    untitled = driver.execute_script("""return [...document.querySelectorAll("#panel input, #panel button, #view")]
        .filter((control) => !control.title).map((control) => control.id)""")
    failures.check(untitled == [], "every control of the page has a title (none on %s)" % untitled)
    title = driver.find_element(By.ID, "obs-lat").get_attribute("title")
    failures.check(title.startswith("Observer latitude, degrees, \u221290 \u2026 90"),
                   "a box's title says what it holds and in what unit: %r" % title)


def check_waiting_view(failures, driver, native, work):
    """Before the first Start the canvas shows the background picture, pixel
    for pixel, with the hint over it."""
    _, width, height, pixels, _ = snapshot(driver)
    raw = os.path.join(work, "background.rgb")
    subprocess.run([os.path.join(native, "picture-bytes"), "--rgb", os.path.join(native, "VESZEM1.png"), raw],
                   check=True)
    with open(raw, "rb") as file:
        background = file.read()
    os.remove(raw)
    failures.check((width, height) == (1024, 768) and pixels == background,
                   "before the first Start the canvas shows VESZEM1.png (%dx%d)" % (width, height))
    hint = driver.find_element(By.ID, "hint")
    failures.check(hint.is_displayed() and hint.text == "Start turns the globe",
                   "over it the hint: %r" % (hint.text if hint.is_displayed() else None))


# The page on a phone (375 x 800 CSS pixels, two device pixels each) turned on
# its side, and in a desktop window made smaller: each screen (its device
# pixels to a CSS pixel, its size), then the size it changes to, and where
# the panel goes. The browser's emulation gives the sizes; its own device
# pixels come from Chromium's scale, which the emulation would only imitate.
SCREENS = [
    ("a phone", 2, {"width": 375, "height": 800, "deviceScaleFactor": 2, "mobile": True},
     {"width": 800, "height": 375}, "below"),
    ("a desktop window", 1, {"width": 1400, "height": 1000, "deviceScaleFactor": 1, "mobile": False},
     {"width": 1100, "height": 850}, "beside"),
]

LAYOUT = """
const canvas = document.getElementById("view"), box = canvas.getBoundingClientRect();
const panel = document.getElementById("panel").getBoundingClientRect();
return {scrollWidth: document.scrollingElement.scrollWidth, innerWidth: innerWidth,
        pixels: [canvas.width, canvas.height], device: [box.width * devicePixelRatio, box.height * devicePixelRatio],
        panel: panel.top >= box.bottom ? "below" : panel.left >= box.right ? "beside" : "over"};
"""

# The share of the canvas's pixels brighter than the night sky's black: a few
# stars, or the globe.
LIT_SHARE = """
const canvas = document.getElementById("view");
const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
let lit = 0;
for (let i = 0; i < rgba.length; i += 4) if (Math.max(rgba[i], rgba[i + 1], rgba[i + 2]) > 40) ++lit;
return lit / (rgba.length / 4);
"""

VIEW_AT_DEVICE_PIXELS = """
const canvas = document.getElementById("view"), box = canvas.getBoundingClientRect();
return Math.abs(canvas.width - box.width * devicePixelRatio) <= 1 &&
       Math.abs(canvas.height - box.height * devicePixelRatio) <= 1 && [canvas.width, canvas.height];
"""


def check_screens(failures, url):
    """On each screen, in a browser of its own: no sideways scroll, the view
    image one pixel a device pixel of the canvas, the sky before the first
    Start and the globe after it; a change of size while the globe turns, and
    it turns on at the new size."""
    for name, scale, screen, changed, panel in SCREENS:
        with tempfile.TemporaryDirectory() as profile:
            driver = open_chromium(profile, scale, view=None)
            try:
                check_screen(failures, driver, url, name, screen, changed, panel)
                check_fit(failures, driver, name)
                check_full_screen(failures, driver, name)
            finally:
                driver.quit()


def check_screen(failures, driver, url, name, screen, changed, panel):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", screen)
    load_page(driver, url)
    layout = driver.execute_script(LAYOUT)
    fits = all(abs(pixels - device) <= 1 for pixels, device in zip(layout["pixels"], layout["device"]))
    failures.check(layout["scrollWidth"] <= layout["innerWidth"] and fits and layout["panel"] == panel,
                   "%s: no sideways scroll, the view at device pixels, the panel %s it: %s"
                   % (name, panel, layout))
    sky = driver.execute_script(LIT_SHARE)
    click(driver, "start")
    wait_for_frames(driver, 2)
    globe = driver.execute_script(LIT_SHARE)
    failures.check(sky < 0.05 and globe > 0.1,
                   "%s: the sky before the first Start, the globe after it (%.3f, %.3f of the pixels lit)"
                   % (name, sky, globe))
    before = layout["pixels"]
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**screen, **changed})
    after = wait_for(driver, "const size = (() => { %s })(); return size && size[0] !== %d && size"
                     % (VIEW_AT_DEVICE_PIXELS, before[0]), "the view at its new size")
    wait_for_frames(driver, driver.execute_script("return window.globeFrames") + 2)
    turning = driver.execute_script(LIT_SHARE)
    error = driver.find_element(By.ID, "error").text
    failures.check(turning > 0.1 and not error,
                   "%s at %dx%d: the view image goes from %dx%d to %dx%d, the globe turning on in it (%.3f lit)%s"
                   % (name, changed["width"], changed["height"], *before, *after, turning,
                      ", error " + repr(error) if error else ""))
    click(driver, "stop")
    wait_until_still(driver)


def check_fit(failures, driver, name):
    """On the stopped globe: a double-click on the sky (the view's bottom
    right corner) fits the globe; zoomed out by a notch, Home fits it again."""
    canvas = driver.find_element(By.ID, "view")
    x1 = lambda: driver.find_element(By.ID, "x1").get_attribute("value")
    before = x1()
    corner = driver.execute_script("const box = arguments[0].getBoundingClientRect(); "
                                   "return [box.width / 2 - 8, box.height / 2 - 8]", canvas)
    webdriver.ActionChains(driver).move_to_element_with_offset(canvas, *corner).double_click().perform()
    fitted = wait_for(driver, "const v = document.getElementById('x1').value; return v !== %r && v" % before,
                      "the fitted window")
    driver.execute_script(WHEEL_NOTCH)
    zoomed = wait_for(driver, "const v = document.getElementById('x1').value; return v !== %r && v" % fitted,
                      "the zoomed window")
    canvas.send_keys(Keys.HOME)
    home = wait_for(driver, "const v = document.getElementById('x1').value; return v !== %r && v" % zoomed,
                    "the window of Home")
    failures.check(home == fitted, "%s: a double-click on the sky fits the globe (x1 %s, then %s), Home again (%s)"
                   % (name, before, fitted, home))


def check_full_screen(failures, driver, name):
    """The full-screen button shows the view alone, at the screen's device
    pixels; clicked again it leaves."""
    click(driver, "full-screen")
    shown = wait_for(driver, "return document.fullscreenElement && (() => { %s })()" % VIEW_AT_DEVICE_PIXELS,
                     "the view on the whole screen")
    screen = driver.execute_script("return [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]")
    caption = driver.find_element(By.ID, "full-screen").text
    failures.check(shown == screen and caption == "Leave full screen",
                   "%s, full screen: the view image %s, the screen %s, the button %r" % (name, shown, screen, caption))
    click(driver, "full-screen")
    left = wait_for(driver, "return !document.fullscreenElement && (() => { %s })()" % VIEW_AT_DEVICE_PIXELS,
                    "the view back on the page")
    failures.check(left != shown, "%s: the button leaves full screen, the view image %s again" % (name, left))


def check_pictures(failures, driver, native):
    listed = subprocess.run([os.path.join(native, "picture-bytes")] + [os.path.join(native, p) for p in PICTURES],
                            check=True, capture_output=True, text=True).stdout.split("\n")
    native_sums = {os.path.basename(line.split()[0]): line.split()[2] for line in listed if line}
    for picture in PICTURES:
        page_sum = driver.execute_script(
            "return Module.ccall('globe_picture_checksum', 'string', ['string'], [arguments[0]])", picture)
        failures.check(page_sum == native_sums[picture],
                       "%s: the browser's decoding is the program's (%s, the program %s)"
                       % (picture, page_sum, native_sums[picture]))


def turn_default_scene(failures, driver, frames):
    """Start with Sun and night light off, then Sun on while it turns, then Stop."""
    click(driver, "start")
    wait_for_frames(driver, 8)
    failures.check(not driver.find_element(By.ID, "hint").is_displayed(), "the first Start takes the hint away")
    click_frames_apart(driver, ["sun", "stop"], 5)
    failures.check(wait_until_still(driver), "Stop ends the run")
    frames.take(driver, "default, Sun ticked while turning, stopped", ["sun"])
    untick_on_stopped_globe(driver, "sun")
    frames.take(driver, "default, Sun unticked on the stopped globe", [])
    click(driver, "start")
    wait_for_frames(driver, 1)
    click_frames_apart(driver, ["sun", "sun", "stop"], 4)  # on and off again: its frames are Sun off
    frames.take(driver, "default, Sun off", [])


# A gesture on the canvas as the browser delivers it: a wheel notch toward
# the user (zooming out) over the canvas's middle, or a drag by the mouse.
WHEEL_NOTCH = """
const canvas = document.getElementById("view"), box = canvas.getBoundingClientRect();
canvas.dispatchEvent(new WheelEvent("wheel", {deltaY: 100, clientX: box.left + box.width / 2,
                                              clientY: box.top + box.height / 2, bubbles: true, cancelable: true}));
"""


def check_hand(failures, driver, frames):
    """A wheel notch and a drag over the stopped globe: the boxes take the new
    window and latitude, and the canvas shows them at once."""
    before = driver.execute_script("return [document.getElementById('x1').value, document.getElementById('obs-lat').value]")
    driver.execute_script(WHEEL_NOTCH)
    # The boxes take the new texts in the same task that shows the frame.
    wait_for(driver, "return document.getElementById('x1').value !== %r" % before[0], "the zoomed window")
    frames.take(driver, "default, a wheel notch over the stopped globe", [])
    canvas = driver.find_element(By.ID, "view")
    webdriver.ActionChains(driver).move_to_element(canvas).click_and_hold().move_by_offset(0, 40).release().perform()
    latitude = wait_for(driver, "const v = document.getElementById('obs-lat').value; return v !== %r && v" % before[1],
                        "the tilted latitude")
    failures.check(latitude != before[1], "a drag over the stopped globe tilts it: latitude %s" % latitude)
    frames.take(driver, "default, then dragged down", [])


def turn_other_scenes(driver, frames):
    ticked(driver, "sun", True)
    click(driver, "start")
    for name, texts in SCENES:
        set_boxes(driver, texts)
        runs = driver.execute_script("return window.globeRuns")
        click(driver, "start")  # while the globe turns: served in place, its frames counted anew
        wait_for(driver, "return window.globeRuns > %d && window.globeFrames >= 5" % runs, "the new run")
        frames.take(driver, name + ", Sun", ["sun"])
    runs = driver.execute_script("return window.globeRuns")
    click(driver, "start")
    wait_for(driver, "return window.globeRuns > %d && window.globeFrames >= 3" % runs, "the new run")
    click_frames_apart(driver, ["clouds", "stop"], 2)
    frames.take(driver, "narrow window, Clouds ticked while turning", ["sun", "clouds"])


def untick_on_stopped_globe(driver, name):
    """Unticks a switch of the stopped globe and waits for the frame it shows."""
    shown = driver.execute_script("return window.globeStillFrames")
    ticked(driver, name, False)
    wait_for(driver, "return window.globeStillFrames > %d" % shown, "the stopped globe's frame without " + name)


def start_with_clouds(driver, frames):
    """Clouds ticked (as the scenes left it): a Start samples the clouds from
    its first frame; stopped, unticking Sun and then Clouds shows at once."""
    runs = driver.execute_script("return window.globeRuns")
    click(driver, "start")
    wait_for(driver, "return window.globeRuns > %d && window.globeFrames >= 3" % runs, "the run with clouds")
    click_frames_apart(driver, ["stop"], 0)
    frames.take(driver, "narrow window, a Start with Clouds ticked", ["sun", "clouds"])
    untick_on_stopped_globe(driver, "sun")
    frames.take(driver, "narrow window, Clouds, Sun unticked on the stopped globe", ["clouds"])
    ticked(driver, "clouds", False)


def check_hidden_page(failures, driver, frames):
    """With the page hidden (its window minimised) the globe turns on without
    being composed; shown again, the frame shown is the one of its beat."""
    ticked(driver, "sun", True)
    click(driver, "start")
    wait_for_frames(driver, 3)
    window = driver.get_window_rect()
    before = driver.execute_script("return [window.globeFrames, window.globeBeats]")
    driver.minimize_window()
    hidden = wait_for(driver, "return document.visibilityState === 'hidden' && window.globeBeats",
                      "the page hidden")
    wait_for(driver, "return window.globeBeats >= %d" % (hidden + 3), "three beats of the hidden page")
    driver.set_window_rect(**window)
    wait_for(driver, "return document.visibilityState === 'visible'", "the page shown again")
    after = driver.execute_script("return [window.globeFrames, window.globeBeats]")
    hidden_frames, hidden_beats = after[0] - before[0], after[1] - before[1]
    failures.check(hidden_beats > hidden_frames,
                   "a hidden page turns without composing: %d beats, %d frames composed"
                   % (hidden_beats, hidden_frames))
    wait_for_frames(driver, after[0] + 3)
    click_frames_apart(driver, ["stop"], 0)
    frames.take(driver, "default, Sun, after the page was hidden", ["sun"])


def sun_at(native, moment):
    """globe-render's texts of the sun's latitude and longitude boxes for a moment."""
    line = subprocess.run([os.path.join(native, "globe-render"), "--dir", native, "--sun-at", moment],
                          check=True, capture_output=True, text=True).stdout.splitlines()[0]
    latitude, longitude = line.split(": latitude ")[1].split(", longitude ")
    return [latitude, longitude]


def set_clock(driver, moment):
    driver.execute_script("const t = Date.parse(arguments[0]); window.globeClock = () => t;", moment)


SUN_BOXES = "return [document.getElementById('sun-lat').value, document.getElementById('sun-lon').value]"


def check_sun_of_now(failures, driver, native, frames):
    """The "now" box ticked while the globe turns: the sun's boxes show
    globe-render's sun of the clock's minute, follow the clock into the next
    minute and light the turning globe; typing into a sun box unticks it."""
    ticked(driver, "sun", True)
    click(driver, "start")
    wait_for_frames(driver, 3)
    set_clock(driver, "2026-06-21T12:00:59.5Z")
    ticked(driver, "sun-now", True)
    noon = sun_at(native, "2026-06-21T12:00Z")
    failures.check(driver.execute_script(SUN_BOXES) == noon,
                   "ticking now writes the sun of the clock's minute: %s" % driver.execute_script(SUN_BOXES))
    set_clock(driver, "2026-12-21T20:50:10Z")  # the box looks again as the next minute begins, in a second
    evening = sun_at(native, "2026-12-21T20:50Z")
    shown = wait_for(driver, "const boxes = (() => { %s })(); return boxes[0] !== %r && boxes" % (SUN_BOXES, noon[0]),
                     "the sun of the next minute")
    failures.check(shown == evening, "the boxes follow the clock into the next minute: %s" % shown)
    widths = driver.execute_script("return ['sun-lat', 'sun-lon'].map(id => { const box = document.getElementById(id);"
                                   " return [box.scrollWidth, box.clientWidth]; })")
    failures.check(all(text <= box for text, box in widths),
                   "the boxes show those texts whole (text and box widths %s)" % widths)
    wait_for_frames(driver, driver.execute_script("return window.globeFrames") + 3)
    click_frames_apart(driver, ["stop"], 0)
    frames.take(driver, "default, Sun, now ticked while turning", ["sun"])
    driver.find_element(By.ID, "sun-lon").send_keys("5")
    typed = driver.execute_script(SUN_BOXES)[1]
    failures.check(not driver.find_element(By.ID, "sun-now").is_selected() and typed == evening[1] + "5",
                   "typing into a sun box unticks now and keeps what was typed: %s" % typed)


def turn_night_lights(driver, frames):
    """A fresh page, so that the night lights' draws start where globe-render's do."""
    ticked(driver, "sun", True)
    ticked(driver, "lights", True)
    click(driver, "start")
    wait_for_frames(driver, 1)
    click_frames_apart(driver, ["stop"], 0)
    frames.take(driver, "default, Sun and night light", ["sun", "lights"])


# The frame step (the turn and the compose) made many times in a row once
# the globe stands still, each timed in the page: the step hot, as the native
# benchmark FrameStep times it. The first steps warm up and are left out.
HOT_STEPS = """
const times = [];
for (let i = 0; i < arguments[0] + arguments[1]; ++i) times.push(Module._globe_time_frame_step());
return times.slice(arguments[1]);
"""
WARM_UP_STEPS = 20


def time_frames(driver, figures):
    """The page's frame times, TIMED_FRAMES of each setting as the page meets
    them (a beat after the last) and back to back, and its first frames after Start."""
    for setting, sun, lights in SETTINGS:
        ticked(driver, "sun", sun)
        ticked(driver, "lights", lights)
        click(driver, "start")
        wait_for_frames(driver, TIMED_FRAMES + 1)
        figures[setting] = median_compose(driver, TIMED_FRAMES)
        figures["first frame after Start (%s)" % setting] = driver.execute_script("return window.globeFirstFrame")
        click(driver, "stop")
        wait_until_still(driver)
        figures[setting + ", hot"] = statistics.median(driver.execute_script(HOT_STEPS, TIMED_FRAMES, WARM_UP_STEPS))


def shown_error(driver, what):
    return wait_for(driver, "const e = document.getElementById('error'); return !e.hidden && e.textContent", what)


def check_missing_pictures(failures, driver, url):
    """Lights.png missing and Earthclouds.png cut short: the program's errors,
    and the page goes on working."""
    QuietHandler.hidden = {"Lights.png"}
    QuietHandler.damaged = {"Earthclouds.png"}
    try:
        load_page(driver, url)
        click(driver, "start")
        error = shown_error(driver, "the error")
        failures.check(error == 'Cannot load picture "/Lights.png": file not found.',
                       "a missing Lights.png shows the program's error: " + error)
        click(driver, "error")
        click(driver, "start")
        failures.check(shown_error(driver, "the error again") == error,
                       "the page goes on working: Start again shows the error again")
        click(driver, "error")
        click(driver, "clouds")
        damaged = shown_error(driver, "the damaged picture's error")
        failures.check(damaged.startswith('Cannot load picture "/Earthclouds.png": the browser cannot decode it ('),
                       "a damaged Earthclouds.png shows the program's error with the browser's reason: " + damaged)
    finally:
        QuietHandler.hidden = set()
        QuietHandler.damaged = set()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the web build's folder")
    parser.add_argument("--native", required=True, help="the native build's folder (globe-render, picture-bytes)")
    options = parser.parse_args()
    failures = Failures()
    figures = {}
    server = serve(options.page)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as work:
        check_screens(failures, url)
        driver = open_chromium(profile)
        try:
            load_page(driver, url)
            check_waiting_view(failures, driver, options.native, work)
            check_pictures(failures, driver, options.native)
            check_panel(failures, driver)
            frames = Frames()
            turn_default_scene(failures, driver, frames)
            check_hand(failures, driver, frames)
            figures["first frame after the page's first Start"] = driver.execute_script(
                "return window.globeFirstFrame")
            turn_other_scenes(driver, frames)
            start_with_clouds(driver, frames)
            check_hidden_page(failures, driver, frames)
            check_sun_of_now(failures, driver, options.native, frames)
            load_page(driver, url)
            turn_night_lights(driver, frames)
            time_frames(driver, figures)
            check_missing_pictures(failures, driver, url)
        finally:
            driver.quit()
            server.shutdown()
        frames.compare(failures, options.native, work)
    print("The page's frame (the turn and the compose, median of %d, timed in the page):" % TIMED_FRAMES)
    print("  %-20s %14s %14s" % ("", "after a beat", "back to back"))
    for setting, _, _ in SETTINGS:
        print("  %-20s %11.3f ms %11.3f ms"
              % (setting, figures.get(setting, float("nan")), figures.get(setting + ", hot", float("nan"))))
    for moment in sorted(key for key in figures if key.startswith("first frame")):
        print("  %s: %.0f ms" % (moment, figures[moment] or float("nan")))
    if failures.lines:
        print("%d checks failed" % len(failures.lines))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
