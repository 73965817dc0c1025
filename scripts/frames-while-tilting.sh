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
# Sun box unticked, and every frame turns the globe by 4 columns, so a pixel
# on the globe's middle column (which shows the same longitude whatever the
# tilt) tells how many frames were shown between two looks at it, about once
# a second, fewer columns apart than a turn of the map. It counts
# only what it sees: the globe turning after Start, the latitude box on the
# panel changed by the drag, the globe turning in every second of it, and
# still turning after it. Otherwise it ends with one line on stderr and
# status 1 (see xvfb_globe.sh).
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

# The globe's middle column in the default view (the globe's centre lies at
# a = sin 1 degree x cos 15 degrees of the plane, column 337) and the rows the
# drag moves between: dragged down from the centre the latitude grows, toward
# the north pole, and back; it never reaches the equator, where no view can
# be computed.
MIDDLE_X=337
TOP_Y=420
BOTTOM_Y=540
VIEW_SIZE="1024 x 768"
# Full screen, the globe fitted by Home stands in the middle of the view: the
# drag goes over the same rows about its centre.
if [ -n "${FULL_SCREEN:-}" ]; then
  MIDDLE_X=$((${SCREEN_SIZE%x*} / 2))
  TOP_Y=$((${SCREEN_SIZE#*x} / 2 - 15))
  BOTTOM_Y=$((TOP_Y + 120))
  VIEW_SIZE="${SCREEN_SIZE%x*} x ${SCREEN_SIZE#*x}, full screen"
fi
# The texel column a frame turns by, and the columns of a turn of the 2048
# texels wide map.
TURN_COLUMNS=4
PERIOD=2047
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

# The column the globe's middle shows now, and when.
MiddleColumn() {
  COLUMN=$(WindowColumn "$VIEW_WINDOW" "$MIDDLE_X" "$TOP_Y") ||
    Fail "the globe's middle (column $MIDDLE_X, row $TOP_Y) shows no texel of the coded map"
  SHOT_AT=$(Now)
}

# The frames between the shot of column $1 and the one of column $2.
FramesBetween() { echo $(((($1 - $2) % PERIOD + PERIOD) % PERIOD / TURN_COLUMNS)); }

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
MiddleColumn
first_column=$COLUMN first_at=$SHOT_AT
last_column=$COLUMN
frames=0 lowest_threads=$(Threads) highest_threads=$lowest_threads
while kill -0 "$drag_pid" 2>/dev/null; do
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    threads=$(Threads)
    ((threads < lowest_threads)) && lowest_threads=$threads
    ((threads > highest_threads)) && highest_threads=$threads
    sleep 0.1
  done
  kill -0 "$drag_pid" 2>/dev/null || break
  MiddleColumn
  shown=$(FramesBetween "$last_column" "$COLUMN")
  ((shown > 0)) || Fail "the globe did not turn in a second of the drag"
  frames=$((frames + shown)) last_column=$COLUMN last_at=$SHOT_AT
done
wait "$drag_pid" || Fail "the drag did not end well"
end_ticks=$(CpuTicks)
end_time=$(Now)
CheckProgram "the drag over the view"
PanelPart "$SHOTS/latitude-after.png" "$LATITUDE_BOX" || Fail "no shot of the Control Panel could be taken"
Differ "$SHOTS/latitude-before.png" "$SHOTS/latitude-after.png" || Fail "the drag left the latitude box as it was"
WaitUntil 5 "the globe still turning after the drag" Turning
[ "${last_at:-}" ] || Fail "the drag ended before a second shot of the view"

echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores${cores:+, the program held to cores $cores}; on $DISPLAY"
awk -v frames="$frames" -v from="$first_at" -v to="$last_at" -v ticks=$((end_ticks - start_ticks)) \
  -v hz="$(getconf CLK_TCK)" -v start="$start_time" -v end="$end_time" -v low="$lowest_threads" \
  -v high="$highest_threads" -v s="$seconds" -v size="$VIEW_SIZE" 'BEGIN {
    printf "vertical drag over the turning globe, %s s at %s:\n", s, size
    printf "  frames shown  %6.1f a second (%d frames in %.2f s)\n", frames / (to - from), frames, to - from
    printf "  program       %6.1f %% of one core\n", 100 * ticks / hz / (end - start)
    printf "  threads       %d to %d during the drag\n", low, high
  }'
