#!/usr/bin/env bash
# How the program keeps up while the hand tilts the turning globe: on a
# virtual X screen (Xvfb) the program starts with its 1024 x 768 view, Start
# is clicked, and the pointer drags up and down over the globe's middle for a
# few seconds, each move a tilt that computes the view again. Printed: the
# frames shown per second during the drag, the program's share of one core,
# and its number of threads, sampled through the drag (lowest and highest;
# they should be the same).
#
#   scripts/frames-while-tilting.sh                 5 s of dragging, build folder "build"
#   SECONDS_EACH=10 BUILD=build-x scripts/frames-while-tilting.sh
#   CORES=0,1 scripts/frames-while-tilting.sh       the program held to two cores (taskset),
#                                                   the script's own tools to the others
#   XVFB_DISPLAY=29 scripts/frames-while-tilting.sh on display :29 rather than a free one
#   scripts/frames-while-tilting.sh --size 1920x1080 the view full screen on a screen
#                                                   of 1920 x 1080, under a window
#                                                   manager, the globe fitted by Home
#
# Frames are counted from what the view shows: the program runs on a day map
# in which every texel tells its own column (see ColumnCodedFolder), with the
# Sun box unticked, and a pixel on the globe's middle column tells how many
# frames were shown between two looks at it a second apart (see CountFrames
# in xvfb_globe.sh). It counts only what it sees: the globe turning after
# Start, the latitude box on the panel changed by the drag, the globe turning
# in every second of it, and still turning after it. Otherwise it ends with
# one line on stderr and status 1 (see xvfb_globe.sh).
set -euo pipefail

cd "$(dirname "$0")/.."
# shellcheck source=xvfb_globe.sh
. scripts/xvfb_globe.sh
TakeSizeOption "$@"
build=${BUILD:-build}
seconds=${SECONDS_EACH:-5}
cores=${CORES:-}

BuildPrograms "$build" globe

trap StopGlobe EXIT
StartScreen

# The rows the drag moves between, from the globe's middle down: dragged down
# from the centre the latitude grows, toward the north pole, and back; it
# never reaches the equator, where no view can be computed.
GlobeMiddle
TOP_Y=$MIDDLE_Y
BOTTOM_Y=$((TOP_Y + 120))
VIEW_SIZE="1024 x 768"
[ -z "${FULL_SCREEN:-}" ] || VIEW_SIZE="${SCREEN_SIZE%x*} x ${SCREEN_SIZE#*x}, full screen"
# The latitude box on the panel: W x H + left + top.
LATITUDE_BOX="41x21+80+24"

# The program, held to $cores where asked: taskset replaces itself by it, so
# GLOBE_PID is the program's own.
program="$SHOTS/coded/globe"
ColumnCodedFolder "$build" "$SHOTS/coded"
if [ -n "$cores" ]; then
  printf '#!/bin/sh\nexec taskset -c %s "%s" "$@"\n' "$cores" "$program" >"$SHOTS/pinned"
  chmod +x "$SHOTS/pinned"
  program="$SHOTS/pinned"
fi
StartProgram "$program"
# What measures (the shots, the drag's pointer) keeps off the program's cores,
# lest it take their time from the program.
if [ -n "$cores" ]; then
  taskset -pc "$(CoresBesides "$cores")" $$ >/dev/null || Fail "the script could not leave cores $cores to the program"
fi
StartTurning
[ -z "${FULL_SCREEN:-}" ] || FitGlobe

Threads() { awk '/^Threads/ { print $2 }' "/proc/$GLOBE_PID/status"; }
Now() { date +%s.%N; }

# A second of the drag: the threads sampled ten times; false once the drag has ended.
SampleThreadsWhileDragging() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    threads=$(Threads)
    ((threads < lowest_threads)) && lowest_threads=$threads
    ((threads > highest_threads)) && highest_threads=$threads
    sleep 0.1
  done
  kill -0 "$drag_pid" 2>/dev/null
}

# The drag: pressed on the globe's middle, then moved down and up again in
# steps of 4 pixels every 10 ms until the time is up, and let go below the
# row it was pressed on (the point grabbed follows the pointer, so a drag let
# go where it began would leave the latitude box as it was); one xdotool
# command, so that nothing waits between the moves.
Drag() {
  local moves=() y step=4 end
  end=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 100 }')
  y=$TOP_Y
  for ((i = 0; i < end; i++)); do
    moves+=(mousemove --window "$VIEW_WINDOW" "$MIDDLE_X" "$y" sleep 0.01)
    if ((y + step > BOTTOM_Y || y + step < TOP_Y)); then step=$((-step)); fi
    y=$((y + step))
  done
  xdotool mousemove --window "$VIEW_WINDOW" "$MIDDLE_X" "$TOP_Y" mousedown 1 "${moves[@]}" \
    mousemove --window "$VIEW_WINDOW" "$MIDDLE_X" "$BOTTOM_Y" mouseup 1 || Fail "xdotool could not drag over the view"
}

PanelPart "$SHOTS/latitude-before.png" "$LATITUDE_BOX" || Fail "no shot of the Control Panel could be taken"
Drag &
drag_pid=$!
start_ticks=$(CpuTicks)
start_time=$(Now)
lowest_threads=$(Threads) highest_threads=$lowest_threads
CountFrames "the drag" SampleThreadsWhileDragging
wait "$drag_pid" || Fail "the drag did not end well"
end_ticks=$(CpuTicks)
end_time=$(Now)
CheckProgram "the drag over the view"
PanelPart "$SHOTS/latitude-after.png" "$LATITUDE_BOX" || Fail "no shot of the Control Panel could be taken"
Differ "$SHOTS/latitude-before.png" "$SHOTS/latitude-after.png" || Fail "the drag left the latitude box as it was"
WaitUntil 5 "the globe still turning after the drag" Turning

echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc --all) cores${cores:+, the program held to cores $cores}; on $DISPLAY"
awk -v frames="$FRAMES" -v from="$FRAMES_FROM" -v to="$FRAMES_TO" -v ticks=$((end_ticks - start_ticks)) \
  -v hz="$(getconf CLK_TCK)" -v start="$start_time" -v end="$end_time" -v low="$lowest_threads" \
  -v high="$highest_threads" -v s="$seconds" -v size="$VIEW_SIZE" 'BEGIN {
    printf "vertical drag over the turning globe, %s s at %s:\n", s, size
    printf "  frames shown  %6.1f a second (%d frames in %.2f s)\n", frames / (to - from), frames, to - from
    printf "  program       %6.1f %% of one core\n", 100 * ticks / hz / (end - start)
    printf "  threads       %d to %d during the drag\n", low, high
  }'
