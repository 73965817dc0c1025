#!/usr/bin/env bash
# usage: wallpaper_program_test.sh GLOBE
# globe --wallpaper as a program on Qt's offscreen screens (two, the second
# at twice the pixels of its size, as a HiDPI screen is): pictures written
# in turn, the faults' one line with the pictures' paths and status 1, bad
# options, a state folder that cannot be made, and a second wallpaper while
# one keeps running.
set -euo pipefail
globe=$1
work=$(mktemp -d)
keeper=
trap '[ -n "$keeper" ] && kill "$keeper" 2> /dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
state=$work/state
mkdir -m 700 "$work/runtime"
cat > "$work/screens.json" <<'SCREENS'
{ "screens": [
  { "name": "OFF-1", "x": 0, "y": 0, "width": 320, "height": 200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
  { "name": "OFF-2", "x": 320, "y": 0, "width": 120, "height": 90, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2 } ] }
SCREENS
desktop=
session=(env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK XDG_RUNTIME_DIR="$work/runtime"
         QT_QPA_PLATFORM="offscreen:configfile=$work/screens.json")
run() { "${session[@]}" XDG_CURRENT_DESKTOP="$desktop" XDG_STATE_HOME="$state" "$globe" "$@" > "$work/out" 2> "$work/err"; }
paths() { printf "$state/globe/wallpaper-OFF-1-$1.png\n$state/globe/wallpaper-OFF-2-$1.png"; }
expect_status() { [ "$1" = "$2" ] || fail "$3: status $1 (wanted $2), said: $(cat "$work/out" "$work/err")"; }

# Only the files: their paths, a and b in turn.
status=0; run --wallpaper-file-only --once || status=$?
expect_status $status 0 "file only"
[ "$(cat "$work/out")" = "$(paths a)" ] || fail "file only printed: $(cat "$work/out")"
file "$state/globe/wallpaper-OFF-1-a.png" | grep -q "PNG image data, 320 x 200," || fail "not the first screen's size"
file "$state/globe/wallpaper-OFF-2-a.png" | grep -q "PNG image data, 240 x 180," || fail "not the second's device pixels"
run --wallpaper-file-only --once
[ "$(cat "$work/out")" = "$(paths b)" ] || fail "the second went to $(cat "$work/out")"

# No desktop: one line saying what was tried, the picture still written, status 1.
status=0; run --wallpaper --once || status=$?
expect_status $status 1 "no desktop"
[ "$(wc -l < "$work/err")" = 1 ] || fail "more than one line: $(cat "$work/err")"
grep -q "^globe --wallpaper: no desktop recognised to set the background on (XDG_CURRENT_DESKTOP unset, WAYLAND_DISPLAY unset, SWAYSOCK unset, DISPLAY unset; tried GNOME, Budgie, Cinnamon, KDE Plasma, sway and the X root window); the pictures are only written.$" "$work/err" ||
  fail "no desktop said: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$(paths a)" ] || fail "no desktop printed: $(cat "$work/out")"

# A setter that fails: its status and message.
status=0; desktop=KDE; run --wallpaper --once || status=$?; desktop=
expect_status $status 1 "missing setter"
grep -q '^globe --wallpaper: the background was not set through plasma-apply-wallpaperimage: "plasma-apply-wallpaperimage" cannot be run: No such file or directory.$' "$work/err" ||
  fail "missing setter said: $(cat "$work/err")"

# Bad options and a state folder that cannot be made: one line, status 1, nothing written.
for bad in "--look-at 95,10" "--look-at north" "--every 0" "--every ten" "--every" "--once --every 5"; do
  status=0; run --wallpaper $bad || status=$?
  expect_status $status 1 "$bad"
  [ "$(wc -l < "$work/err")" = 1 ] && [ ! -s "$work/out" ] || fail "$bad said: $(cat "$work/out" "$work/err")"
done
grep -qx 'globe: --once and --every exclude each other.' "$work/err" || fail "--once --every said: $(cat "$work/err")"
status=0; run --look-at sun || status=$?
expect_status $status 1 "--look-at without --wallpaper"
grep -qx 'globe: --look-at goes with --wallpaper.' "$work/err" || fail "--look-at alone said: $(cat "$work/err")"

# A look-at puts another place in the middle of the globe.
run --wallpaper-file-only --once --look-at -20,0
cp "$(head -1 "$work/out")" "$work/local.png"
run --wallpaper-file-only --once --look-at 20,180
cmp -s "$(head -1 "$work/out")" "$work/local.png" && fail "--look-at 20,180 drew what --look-at -20,0 drew"
status=0; state=/dev/null/state run --wallpaper --once || status=$?
expect_status $status 1 "state folder under a file"
grep -q '^globe --wallpaper: Cannot make the folder "/dev/null/state/globe/": Not a directory.$' "$work/err" ||
  fail "state folder said: $(cat "$work/err")"

# One keeps running; a second is refused while it does.
rm -f "$state"/globe/*.png
"${session[@]}" XDG_CURRENT_DESKTOP= XDG_STATE_HOME="$state" "$globe" --wallpaper-file-only --every 60 > "$work/keeper.out" 2>&1 &
keeper=$!
for _ in $(seq 100); do [ -e "$state/globe/wallpaper-OFF-2-a.png" ] && break; sleep 0.1; done
[ -e "$state/globe/wallpaper-OFF-2-a.png" ] || fail "the keeping wallpaper wrote nothing: $(cat "$work/keeper.out")"
status=0; run --wallpaper-file-only --once || status=$?
expect_status $status 1 "second wallpaper"
grep -q "^globe --wallpaper: globe --wallpaper is already running (it holds \"$state/globe/wallpaper.lock\").$" "$work/err" ||
  fail "second wallpaper said: $(cat "$work/err")"
kill "$keeper"; wait "$keeper" 2> /dev/null || true; keeper=
echo "PASS"
