#!/usr/bin/env bash
# The cost of a view window nobody sees: with the globe turning, the view
# window is unmapped for a few seconds. Reports the program's CPU share while
# the view is shown and while it is unmapped, and how many beats the globe
# turned between a look just before the unmapping and one just after the
# mapping, against the beats the screen's refresh rate gives for that time.
#
#   scripts/hidden_view.sh BUILD_DIR [SECONDS] [REFRESH_HZ]     (5 s, 60 Hz)
#
# Runs the program built in BUILD_DIR on a virtual screen (Xvfb), from a
# folder whose day map is column-coded (see xvfb_globe.sh), with the panel's
# default boxes. It counts only what it sees: the globe turning after Start,
# the view unmapped while its share is taken, and the view painted anew after
# the mapping before the look after it; otherwise it ends with one line on
# stderr and status 1.
set -uo pipefail
here=$(dirname "$0")
# shellcheck source=xvfb_globe.sh
. "$here/xvfb_globe.sh"

build=${1:?usage: hidden_view.sh BUILD_DIR [SECONDS] [REFRESH_HZ]}
seconds=${2:-5}
hz=${3:-60}
# The map's wrap is 2047 columns and a beat turns by 4: a turn of d columns
# is d * 512 mod 2047 beats, since 4 * 512 = 2048 = 1 (mod 2047).
wrap=2047
inverseOfFour=512
# A view pixel near the globe's centre with the default boxes.
probe="333 436"

folder=$(mktemp -d)
trap 'StopGlobe; rm -rf "$folder"' EXIT
ColumnCodedFolder "$build" "$folder"
StartGlobe "$folder"
StartTurning
grep -m1 'model name' /proc/cpuinfo

sleep 3
echo "view shown: CPU $(CpuShare "$seconds") %"

ViewShot "$SHOTS/before.png"
# shellcheck disable=SC2086
before=$(ShotColumn "$SHOTS/before.png" $probe) || Fail "view pixel $probe shows no texel of the coded day map before the unmapping"
t0=$(date +%s.%N)
timeout 10 xdotool windowunmap --sync "$VIEW_WINDOW" || Fail "the 3-D View Window did not unmap"
sleep 0.5
echo "view unmapped: CPU $(CpuShare "$seconds") %"
timeout 10 xdotool windowmap --sync "$VIEW_WINDOW" || Fail "the 3-D View Window did not map again"
WaitForPaint "the 3-D View Window painted anew after mapping" "$VIEW_WINDOW" "$SHOTS/after.png" "$SHOTS/before.png"
t1=$(date +%s.%N)
# shellcheck disable=SC2086
after=$(ShotColumn "$SHOTS/after.png" $probe) || Fail "view pixel $probe shows no texel of the coded day map after the mapping"

awk -v a="$before" -v b="$after" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v wrap="$wrap" -v inv="$inverseOfFour" 'BEGIN {
    beats = ((a - b) % wrap + wrap) % wrap * inv % wrap
    printf "columns %d before, %d after: turned by %d beats in %.2f s (%d beats at %d Hz)\n", a, b, beats, t1 - t0, (t1 - t0) * hz, hz
}'
