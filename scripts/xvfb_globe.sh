# shellcheck shell=bash
# Helpers for the measuring scripts that drive the program under Xvfb with
# xdotool; sourced, not run. Needs xvfb, xdotool and imagemagick (StartGlobe
# installs what is missing), and python3 for the column-coded day map.
#
# StartGlobe BUILD_DIR starts a virtual screen and the program on it, waits
# until both windows are painted and sets GLOBE_PID, PANEL_WINDOW and
# VIEW_WINDOW; StopGlobe ends both. Set `trap StopGlobe EXIT` before StartGlobe.
# A script that runs several programs one after the other on the same screen
# calls StartScreen once, then StartProgram EXECUTABLE and StopProgram for
# each (the floor program, bench/floor_main.cpp, has the same windows).
#
# SCREEN_SIZE=WxH gives the screen that size (default 1280x1024). FULL_SCREEN=1
# runs a window manager (openbox) on it, starts each program with the view
# full screen (its --fullscreen where it has one, else through the manager)
# and checks that the view covers the screen; the panel stands in the
# screen's top right corner, above the view.
#
# A script counts only what it has seen happen. A check that fails (the
# program ended or shows an error box, a window that never appears or is never
# painted, a globe that does not turn after Start, a box whose effect the view
# never shows) prints one line on stderr and ends the script with status 1.
# So call the checks in the script's own shell: in $(...) the exit would end
# only the subshell.
#
# awk reads and prints numbers with the locale's decimal separator, so the
# scripts and the program they start run in the C locale: a figure reads
# 10.4, not 10,4, on a German desktop.
export LC_ALL=C

# The buttons' and boxes' centres in the panel's client area (left + width / 2, top + height / 2).
START_BUTTON_XY="240 150"
STOP_BUTTON_XY="240 180"
SUN_BOX_XY="44 120"
NIGHT_LIGHT_BOX_XY="68 208"

# The check marks of those two boxes in the panel's client area: W x H + left + top.
SUN_MARK="15x15+8+113"
NIGHT_LIGHT_MARK="15x15+8+201"
# A place on the panel where the pointer touches no control.
PANEL_EMPTY_XY="290 10"

# The title of the program's error boxes.
ERROR_BOX_TITLE="Globe"

# A part of the view that the sun leaves dark with the panel's default boxes,
# where the city lights show when night light is ticked: W x H + left + top.
NIGHT_SIDE="120x260+80+300"

# Fail MESSAGE: the one line of a failed check; the script ends.
Fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

InstallMissingTools() {
    local missing=()
    command -v Xvfb >/dev/null || missing+=(xvfb)
    command -v xdotool >/dev/null || missing+=(xdotool)
    command -v import >/dev/null && command -v compare >/dev/null || missing+=(imagemagick)
    if [ -n "${FULL_SCREEN:-}" ]; then
        command -v openbox >/dev/null || missing+=(openbox)
        command -v wmctrl >/dev/null || missing+=(wmctrl)
        command -v xwininfo >/dev/null || missing+=(x11-utils)
    fi
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q || Fail "apt-get update failed"
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        Fail "could not install ${missing[*]}"
}

StartGlobe() {
    StartScreen
    StartProgram "$1/globe"
}

# Xvfb picks a free display itself and writes its number once it is ready;
# XVFB_DISPLAY=N asks for display :N instead, on a machine where each user
# keeps to displays of their own. Without -noreset it starts afresh whenever
# its last client leaves, as when one program ends before the next starts,
# and a program that connects meanwhile finds no display and aborts.
StartScreen() {
    InstallMissingTools
    SHOTS=$(mktemp -d)
    local display=(-displayfd 3)
    [ -n "${XVFB_DISPLAY:-}" ] && display=(":$XVFB_DISPLAY" -displayfd 3)
    Xvfb "${display[@]}" -screen 0 "${SCREEN_SIZE:-1280x1024}x24" -nolisten tcp -noreset 3>"$SHOTS/display" \
        >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$SHOTS/display" ] && break; sleep 0.1; done
    [ -s "$SHOTS/display" ] || Fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$SHOTS/display")"
    [ -z "${FULL_SCREEN:-}" ] || StartWindowManager
}

# The manager makes a window full screen when asked (_NET_WM_STATE) and
# raises the window it activates.
StartWindowManager() {
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    WaitUntilScreen 10 "the window manager running" WindowManagerRuns
}

WindowManagerRuns() { wmctrl -m >/dev/null 2>&1; }

# WaitUntilScreen SECONDS WHAT CHECK: as WaitUntil, for a check made while no program runs.
WaitUntilScreen() {
    local seconds=$1 what=$2
    local deadline=$((SECONDS + seconds))
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || Fail "not seen within $seconds s: $what"
        sleep 0.1
    done
}

# TakeSizeOption [--size WIDTHxHEIGHT]: a script's one option. With it the
# screen takes that size and the view is made full screen (SCREEN_SIZE,
# FULL_SCREEN); anything else ends the script with its usage, status 2.
TakeSizeOption() {
    local size=
    case "${1:-}" in
        "") ;;
        --size) [ $# -eq 2 ] || SizeUsage; size=$2 ;;
        --size=*) [ $# -eq 1 ] || SizeUsage; size=${1#--size=} ;;
        *) SizeUsage ;;
    esac
    [ -n "$size" ] || return 0
    [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] ||
        { echo "$(basename "$0"): --size needs WIDTHxHEIGHT in pixels, such as 1920x1080, not \"$size\"" >&2; exit 2; }
    export SCREEN_SIZE=$size FULL_SCREEN=1
}

SizeUsage() {
    echo "usage: $(basename "$0") [--size WIDTHxHEIGHT]" >&2
    exit 2
}

# BuildPrograms BUILD TARGET...: the programs a script runs and the pictures,
# brought up to date in BUILD (configured first, with what the build needs
# installed, where BUILD is not a build folder yet), so that a script never
# measures a program older than the code.
BuildPrograms() {
    local build=$1
    shift
    if [ ! -f "$build/CMakeCache.txt" ]; then
        ./scripts/install-deps.sh
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$build" -j "${JOBS:-2}" --target "$@" pictures >/dev/null
}

# The program's own --fullscreen, with FULL_SCREEN.
FullScreenOption() {
    [ -n "${FULL_SCREEN:-}" ] && echo --fullscreen
    return 0
}

# ClientSize WINDOW: its client area's width x height.
ClientSize() {
    xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { if (w) print w "x" h }'
}

ViewCoversTheScreen() { [ "$(ClientSize "$VIEW_WINDOW")" = "$SCREEN_SIZE" ]; }

# With FULL_SCREEN: the view, started full screen, checked to cover the
# screen; the panel moved
# to the top right corner and activated, so that it stands above the view.
MakeViewFullScreen() {
    [ -n "${FULL_SCREEN:-}" ] || return 0
    WaitUntil 10 "the 3-D View Window full screen at $SCREEN_SIZE (it is $(ClientSize "$VIEW_WINDOW"))" \
        ViewCoversTheScreen
    local panel_width
    panel_width=$(ClientSize "$PANEL_WINDOW" | cut -dx -f1)
    xdotool windowmove "$PANEL_WINDOW" $((${SCREEN_SIZE%x*} - panel_width - 8)) 0 ||
        Fail "xdotool could not move the Control Panel"
    ActivatePanel
}

ActivatePanel() { xdotool windowactivate --sync "$PANEL_WINDOW" >/dev/null || Fail "xdotool could not activate the Control Panel"; }

# FitGlobe: the key Home on the view, as a user fits the globe to a large
# view; the panel activated again after.
FitGlobe() {
    xdotool windowactivate --sync "$VIEW_WINDOW" >/dev/null || Fail "xdotool could not activate the 3-D View Window"
    xdotool key Home || Fail "xdotool could not press Home"
    ActivatePanel
}

# StartProgram EXECUTABLE: the program's own messages go to $SHOTS/globe.log,
# for the line that tells why it ended.
StartProgram() {
    [ -x "$1" ] || Fail "no program at $1"
    # shellcheck disable=SC2046
    "$1" $(FullScreenOption "$1") >/dev/null 2>"$SHOTS/globe.log" &
    GLOBE_PID=$!
    WaitUntil 10 "the Control Panel window" FindWindow PANEL_WINDOW "Control Panel"
    WaitUntil 10 "the 3-D View Window" FindWindow VIEW_WINDOW "3-D View Window"
    MakeViewFullScreen
    WaitForPaint "the Control Panel painted" "$PANEL_WINDOW" "$SHOTS/panel.png"
    WaitForPaint "the 3-D View Window painted" "$VIEW_WINDOW" "$SHOTS/view.png"
    CheckProgram "the program's windows"
}

# Safe however far StartProgram came, and under `set -e`.
StopProgram() {
    if [ -n "${GLOBE_PID:-}" ]; then
        kill "$GLOBE_PID" 2>/dev/null || true
        wait "$GLOBE_PID" 2>/dev/null || true
    fi
    GLOBE_PID=""
}

# Safe however far StartGlobe came, and under `set -e`.
StopGlobe() {
    StopProgram
    if [ -n "${WM_PID:-}" ]; then
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
    fi
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "${SHOTS:-}" ]; then rm -rf "$SHOTS"; fi
}

# WaitUntil SECONDS WHAT CHECK [ARGUMENTS]: runs CHECK until it succeeds; the
# script ends when SECONDS pass first, or the program ends or shows an error
# box meanwhile. WHAT names what CHECK looks for, in the failure's line.
WaitUntil() {
    local seconds=$1 what=$2
    local deadline=$((SECONDS + seconds))
    shift 2
    until "$@"; do
        CheckProgram "$what"
        ((SECONDS < deadline)) || Fail "not seen within $seconds s: $what"
        sleep 0.1
    done
}

# CheckProgram WAITING_FOR: ends the script when the program has ended or
# shows an error box (whose picture it keeps, as its text cannot be read).
CheckProgram() {
    if ! Alive; then
        local status=0 said
        wait "$GLOBE_PID" 2>/dev/null || status=$?
        GLOBE_PID=""
        said=$(tail -n1 "$SHOTS/globe.log")
        Fail "the program ended (exit status $status${said:+; its last message: $said}) while waiting for: $1"
    fi
    local box picture
    box=$(ErrorBox)
    [ -z "$box" ] && return 0
    picture=$(mktemp --tmpdir globe-error-box.XXXXXX.png)
    Shot "$box" "$picture" || { rm -f "$picture"; picture="none taken"; }
    Fail "the program shows an error box (its picture: $picture) while waiting for: $1"
}

# ErrorBox: the id of an error box on the screen, if there is one. xdotool
# matches titles without regard to case, and the program keeps a hidden
# window named "globe".
ErrorBox() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$ERROR_BOX_TITLE\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$ERROR_BOX_TITLE" ] && { echo "$id"; return; }
    done
    return 0
}

# FindWindow VAR NAME: sets VAR to the id of the mapped window whose title
# starts with NAME, if there is one.
FindWindow() {
    local id
    id=$(xdotool search --onlyvisible --name "^$2" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && printf -v "$1" '%s' "$id"
}

# ClickPanel X Y [REPEAT DELAY_MS]: clicks at (X, Y) of the panel's client area.
ClickPanel() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$PANEL_WINDOW" $1 $2 click --repeat "${3:-1}" --delay "${4:-0}" 1 ||
        Fail "xdotool could not click the Control Panel at $1 $2"
}

# PanelPart FILE W_H_LEFT_TOP: that part of a shot of the panel, in FILE.
PanelPart() {
    Shot "$PANEL_WINDOW" "$SHOTS/panel-whole.png" && convert "$SHOTS/panel-whole.png" -crop "$2" +repage "$1"
}

# TickBox X Y MARK WHAT: clicks the box at (X, Y) of the panel and waits until
# its check mark (MARK, see SUN_MARK) differs from before the click, with the
# pointer moved off the box before either shot, so that its hover look counts
# in neither. For a program whose view does not show the box's effect (the
# floor program's frame leaves the boxes out). WHAT names the box.
TickBox() {
    xdotool mousemove --window "$PANEL_WINDOW" $PANEL_EMPTY_XY || Fail "xdotool could not move the pointer"
    sleep 0.2
    PanelPart "$SHOTS/mark-before.png" "$3" || Fail "no shot of the Control Panel could be taken"
    ClickPanel "$1" "$2"
    xdotool mousemove --window "$PANEL_WINDOW" $PANEL_EMPTY_XY || Fail "xdotool could not move the pointer"
    WaitUntil 5 "$4 ticked on the Control Panel" MarkChanged "$3"
}

MarkChanged() { PanelPart "$SHOTS/mark-after.png" "$1" && Differ "$SHOTS/mark-before.png" "$SHOTS/mark-after.png"; }

# StartTurning: clicks Start and waits until the globe turns.
StartTurning() {
    ClickPanel $START_BUTTON_XY
    WaitUntil 10 "the globe turning after Start" Turning
}

Alive() { kill -0 "$GLOBE_PID" 2>/dev/null; }

# The program's resident memory and stack, in kB.
ResidentKb() { awk '/^VmRSS/ { print $2 }' "/proc/$GLOBE_PID/status"; }
PeakKb() { awk '/^VmHWM/ { print $2 }' "/proc/$GLOBE_PID/status"; }
StackKb() { awk '/^VmStk/ { print $2 }' "/proc/$GLOBE_PID/status"; }

# The processor time the program has used, in clock ticks (user + system).
CpuTicks() { awk '{ print $14 + $15 }' "/proc/$GLOBE_PID/stat"; }

# CpuShare SECONDS: the program's share of one core over that many seconds, in percent.
CpuShare() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(CpuTicks)
    sleep "$1"
    after=$(CpuTicks)
    awk -v t=$((after - before)) -v hz="$hz" -v s="$1" 'BEGIN { printf "%.1f\n", 100 * t / hz / s }'
}

# Shot WINDOW FILE: the window's pixels; fails while the window is not mapped.
Shot() { import -window "$1" "$2" 2>/dev/null; }

# CoresBesides LIST: the processors of this machine not in LIST (as taskset
# reads it: "0,1", "0-3,8"), as such a list.
CoresBesides() {
    local cpu part first last others=() taken=" "
    IFS=, read -ra parts <<<"$1"
    for part in "${parts[@]}"; do
        first=${part%-*} last=${part#*-}
        for ((cpu = first; cpu <= last; cpu++)); do taken+="$cpu "; done
    done
    for ((cpu = 0; cpu < $(nproc --all); cpu++)); do
        [[ $taken == *" $cpu "* ]] || others+=("$cpu")
    done
    ((${#others[@]} > 0)) || Fail "no processor is left besides $1"
    (IFS=,; echo "${others[*]}")
}

# ViewShot FILE: the view window's pixels; the script ends when there are none.
ViewShot() { Shot "$VIEW_WINDOW" "$1" || Fail "no shot of the 3-D View Window could be taken"; }

# Differ A B: whether two shots differ in a pixel; the script ends when they
# cannot be compared.
Differ() {
    local pixels status=0
    pixels=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
    case $status in
        0) return 1 ;;
        1) return 0 ;;
        *) Fail "shots not compared: $pixels" ;;
    esac
}

# Painted WINDOW SHOT [BEFORE]: takes a shot of the window; true when the
# program has painted it: not all black, as Xvfb shows a window nothing has
# painted yet, and other than the shot BEFORE where one is given, as a window
# mapped again may show its old picture until the program paints anew.
Painted() {
    Shot "$1" "$2" || return 1
    [ "$(convert "$2" -format '%[fx:maxima]' info:)" != 0 ] || return 1
    [ -z "${3:-}" ] || Differ "$3" "$2"
}

# WaitForPaint WHAT WINDOW SHOT [BEFORE]: waits up to 10 s until Painted,
# and leaves the painted shot in SHOT.
WaitForPaint() {
    local what=$1
    shift
    WaitUntil 10 "$what" Painted "$@"
}

# Turning: whether the view keeps changing: three shots a quarter of a second
# apart, each other than the one before, with no error box over the view. (A
# view that changes once, as when the background first shows or an error box
# pops up over it, is not a turning globe.)
Turning() {
    local shot
    ViewShot "$SHOTS/turning-0.png"
    for shot in 1 2; do
        sleep 0.25
        ViewShot "$SHOTS/turning-$shot.png"
        Differ "$SHOTS/turning-$((shot - 1)).png" "$SHOTS/turning-$shot.png" || return 1
    done
    [ -z "$(ErrorBox)" ]
}

# NightSideBelow SHOT MEAN: whether the night side of a view shot is darker than MEAN (0 to 1).
NightSideBelow() {
    local mean
    mean=$(convert "$1" -crop "$NIGHT_SIDE" +repage -format '%[fx:mean]' info:) || return 1
    awk -v mean="$mean" -v limit="$2" 'BEGIN { exit !(mean < limit) }'
}

# NightSideDark: whether the view shows the night side dark, as the sun
# shades it. Unshaded, the day map there has a mean of 0.066 or more as the
# globe turns; shaded, 0.018 or less.
NightSideDark() {
    ViewShot "$SHOTS/night.png"
    NightSideBelow "$SHOTS/night.png" 0.035
}

# CityLightsShown: whether the view shows the night side dark with city
# lights on it: 20 pixels or more brighter than half white, where the shaded
# ground alone has at most 2. Over an ocean there are none, so up to a turn
# of the globe (8.5 s) may pass before a shot shows them.
CityLightsShown() {
    ViewShot "$SHOTS/night.png"
    NightSideBelow "$SHOTS/night.png" 0.035 || return 1
    local lights
    lights=$(convert "$SHOTS/night.png" -crop "$NIGHT_SIDE" +repage -colorspace gray -threshold 50% \
        -format '%[fx:round(mean * w * h)]' info:) || return 1
    ((lights >= 20))
}

# ColumnCodedFolder BUILD_DIR DIR: a program folder in DIR with the program and
# its pictures from BUILD_DIR, except for a day map of their size in which every
# texel tells its own column: red = column % 256, green = column / 256. With
# the Sun box unticked a globe pixel shows its texel as it is, so a pixel of
# the view tells how far the globe has turned.
ColumnCodedFolder() {
    local build=$1 dir=$2
    mkdir -p "$dir"
    cp "$build/globe" "$build"/*.png "$dir/" || Fail "could not copy the program from $build"
    python3 - "$dir/EarthMap.png" 2048 1024 <<'PY' || Fail "could not write the column-coded day map"
import struct, sys, zlib
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
row = b"\0" + b"".join(bytes((u % 256, u // 256, 0)) for u in range(width))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height)) + chunk(b"IEND", b""))
PY
}

# ShotColumn SHOT X Y: the texel column that pixel (X, Y) of a view shot shows
# on a column-coded day map; fails on a pixel that no coded texel gave (its
# blue is not 0), such as the white of a view not yet started.
ShotColumn() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 |
        awk 'NF == 3 && $3 == 0 { print $1 + 256 * $2; found = 1 } END { exit !found }'
}

# WindowColumn WINDOW X Y: the same for pixel (X, Y) of a window on the
# screen, read from the X server alone: one pixel, where a shot of a large
# window keeps the server from the program for a while.
WindowColumn() {
    python3 - "$@" <<'PY'
import ctypes, ctypes.util, sys
x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
Z_PIXMAP = 2
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(1)
image = x11.XGetImage(display, int(sys.argv[1], 0), int(sys.argv[2]), int(sys.argv[3]), 1, 1, 0xFFFFFFFF, Z_PIXMAP)
if not image:
    sys.exit(1)
pixel = x11.XGetPixel(image, 0, 0)
if pixel & 0xFF != 0:
    sys.exit(1)
print((pixel >> 16 & 0xFF) + 256 * (pixel >> 8 & 0xFF))
PY
}

# Frames are counted from what the view shows, on the column-coded day map
# with the Sun box unticked: every frame turns the globe by TURN_COLUMNS
# texel columns of a map that wraps after MAP_PERIOD, so a pixel on the
# globe's middle column (which shows the same longitude whatever the tilt)
# tells how many frames were shown between two looks at it, as long as they
# are fewer columns apart than a turn of the map (511 frames, 8.5 s at 60 a
# second).
TURN_COLUMNS=4
MAP_PERIOD=2047

# GlobeMiddle: sets MIDDLE_X and MIDDLE_Y to a pixel on the globe's middle
# column a little above its centre. In the panel's default view the centre
# lies at a = sin 1 degree x cos 15 degrees of the plane, column 337; full
# screen, the globe fitted by Home stands in the middle of the view.
GlobeMiddle() {
    MIDDLE_X=337
    MIDDLE_Y=420
    [ -n "${FULL_SCREEN:-}" ] || return 0
    MIDDLE_X=$((${SCREEN_SIZE%x*} / 2))
    MIDDLE_Y=$((${SCREEN_SIZE#*x} / 2 - 15))
}

# MiddleColumn: sets COLUMN to the texel column the globe's middle shows now,
# and LOOKED_AT to when it was seen.
MiddleColumn() {
    COLUMN=$(WindowColumn "$VIEW_WINDOW" "$MIDDLE_X" "$MIDDLE_Y") ||
        Fail "the globe's middle (column $MIDDLE_X, row $MIDDLE_Y) shows no texel of the coded map"
    LOOKED_AT=$(date +%s.%N)
}

# FramesBetween FROM TO: the frames shown between a look at column FROM and one at column TO.
FramesBetween() { echo $(((($1 - $2) % MAP_PERIOD + MAP_PERIOD) % MAP_PERIOD / TURN_COLUMNS)); }

# CountFrames WHAT BETWEEN...: looks at the globe's middle (MiddleColumn;
# GlobeMiddle first), the command BETWEEN run in this shell before each look
# after the first, until it fails. Sets FRAMES to the frames shown between
# the first look and the last, FRAMES_FROM and FRAMES_TO to when those were
# made. The script ends when a stretch between two looks shows no turn, or
# there was no second look; WHAT names the time counted, in those lines.
CountFrames() {
    local what=$1 shown last_column
    shift
    MiddleColumn
    FRAMES=0 FRAMES_FROM=$LOOKED_AT FRAMES_TO="" last_column=$COLUMN
    while "$@"; do
        MiddleColumn
        shown=$(FramesBetween "$last_column" "$COLUMN")
        ((shown > 0)) || Fail "the globe did not turn between two looks at it during $what"
        FRAMES=$((FRAMES + shown)) FRAMES_TO=$LOOKED_AT last_column=$COLUMN
    done
    [ -n "$FRAMES_TO" ] || Fail "$what ended before a second look at the view"
}

# FramesPerSecond: FRAMES over the time between their first and last look, one decimal.
FramesPerSecond() { awk -v n="$FRAMES" -v from="$FRAMES_FROM" -v to="$FRAMES_TO" 'BEGIN { printf "%.1f\n", n / (to - from) }'; }
