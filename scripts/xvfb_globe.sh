# Helpers for the measuring scripts that drive the program under Xvfb with
# xdotool; sourced, not run. Needs xvfb and xdotool, and imagemagick and python3
# for the shots of the view and the column-coded day map.
#
# StartGlobe BUILD_DIR starts a virtual screen and the program on it and sets
# GLOBE_PID, PANEL_WINDOW and VIEW_WINDOW; StopGlobe ends both.

# The buttons' and boxes' centres in the panel's client area (left + width / 2, top + height / 2).
START_BUTTON_XY="240 150"
STOP_BUTTON_XY="240 180"
SUN_BOX_XY="44 120"
NIGHT_LIGHT_BOX_XY="68 208"

# Xvfb picks a free display itself and writes its number once it is ready.
StartGlobe() {
    local build=$1 display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; rm -f "$display_file"; return 1; }
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    "$build/globe" >/dev/null 2>&1 &
    GLOBE_PID=$!
    PANEL_WINDOW=$(WaitForWindow "Control Panel")
    VIEW_WINDOW=$(WaitForWindow "3-D View Window")
}

StopGlobe() {
    kill "$GLOBE_PID" 2>/dev/null || true
    wait "$GLOBE_PID" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}

WaitForWindow() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --name "^$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}

# ClickPanel X Y [REPEAT DELAY_MS]: clicks at (X, Y) of the panel's client area.
ClickPanel() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$PANEL_WINDOW" $1 $2 click --repeat "${3:-1}" --delay "${4:-0}" 1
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

# ViewShot FILE: the view window's pixels.
ViewShot() { import -window "$VIEW_WINDOW" "$1"; }

# Turning: whether two shots of the view half a second apart differ.
Turning() {
    local dir
    dir=$(mktemp -d)
    ViewShot "$dir/a.png"
    sleep 0.5
    ViewShot "$dir/b.png"
    local differing
    differing=$(compare -metric AE "$dir/a.png" "$dir/b.png" /dev/null 2>&1 || true)
    rm -rf "$dir"
    [ "${differing%% *}" != "0" ]
}

# ColumnCodedFolder BUILD_DIR DIR: a program folder in DIR with the program and
# its pictures from BUILD_DIR, except for a day map of their size in which every
# texel tells its own column: red = column % 256, green = column / 256. With
# the Sun box unticked a globe pixel shows its texel as it is, so a pixel of
# the view tells how far the globe has turned.
ColumnCodedFolder() {
    local build=$1 dir=$2
    mkdir -p "$dir"
    cp "$build/globe" "$build"/*.png "$dir/"
    python3 - "$dir/EarthMap.png" 2048 1024 <<'PY'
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

# ViewColumn X Y: the texel column that view pixel (X, Y) shows on a
# column-coded day map.
ViewColumn() {
    local shot
    shot=$(mktemp --suffix=.png)
    ViewShot "$shot"
    convert "$shot" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tu1 | awk '{ print $1 + 256 * $2 }'
    rm -f "$shot"
}
