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
# default boxes.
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
ColumnCodedFolder "$build" "$folder"
StartGlobe "$folder"
trap 'StopGlobe; rm -rf "$folder"' EXIT
grep -m1 'model name' /proc/cpuinfo

ClickPanel $START_BUTTON_XY
sleep 3
echo "view shown: CPU $(CpuShare "$seconds") %"

# shellcheck disable=SC2086
before=$(ViewColumn $probe)
t0=$(date +%s.%N)
xdotool windowunmap "$VIEW_WINDOW"
sleep 0.5
echo "view unmapped: CPU $(CpuShare "$seconds") %"
xdotool windowmap "$VIEW_WINDOW"
# shellcheck disable=SC2086
after=$(ViewColumn $probe)
t1=$(date +%s.%N)

awk -v a="$before" -v b="$after" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v wrap="$wrap" -v inv="$inverseOfFour" 'BEGIN {
    beats = ((a - b) % wrap + wrap) % wrap * inv % wrap
    printf "columns %d before, %d after: turned by %d beats in %.2f s (%d beats at %d Hz)\n", a, b, beats, t1 - t0, (t1 - t0) * hz, hz
}'
