#!/usr/bin/env bash
# How much of one processor core the program takes while the globe turns, as a
# user would leave it running, beside the floor program (globe-floor: the
# same windows, pacing and painting, with a frame that only reads each globe
# pixel's day texel and shows it), measured alternately on the same virtual X
# screen (Xvfb). For each setting (Sun off, Sun, Sun + night light) the
# program starts, Start is clicked on the control panel and the setting's
# boxes are ticked through the panel; the CPU time of all its threads is
# taken over a few seconds; then the floor program does the same with the
# same boxes ticked. Printed for each setting: both shares of one core and
# their ratio, with the processor's model name. Then the frames the
# program's view shows a second while it turns, counted from the view in a
# last phase of the same length, with the Sun box unticked on a day map
# whose texels tell their own columns (see CountFrames in xvfb_globe.sh).
#
#   scripts/cpu-while-turning.sh              5 seconds a share, build folder "build"
#   SECONDS_EACH=10 BUILD=build-x scripts/cpu-while-turning.sh
#   XVFB_DISPLAY=31 scripts/cpu-while-turning.sh   on display :31, not the first free one
#   scripts/cpu-while-turning.sh --size 1920x1080  both programs full screen on a
#                                                  screen of 1920 x 1080, under a
#                                                  window manager, the globe fitted
#                                                  to the view by the key Home
#
# Installs xvfb, xdotool and imagemagick (with --size also openbox, wmctrl and
# x11-utils) where they are missing (apt-get, as
# root or through sudo) and brings both programs up to date in the build
# folder first. It counts only what it sees: the globe turning after
# Start; for the program the night side going dark once Sun is ticked and
# city lights on it once night light is; for the floor program, whose frame
# leaves the boxes out, each box's check mark on the panel; and the globe
# still turning after each measurement. Otherwise it ends with one line on
# stderr and status 1 (see xvfb_globe.sh).
set -euo pipefail

cd "$(dirname "$0")/.."

# shellcheck source=xvfb_globe.sh
. scripts/xvfb_globe.sh
TakeSizeOption "$@"
build=${BUILD:-build}
seconds=${SECONDS_EACH:-5}
settle=${SETTLE_SECONDS:-2}

BuildPrograms "$build" globe globe-floor

trap StopGlobe EXIT
StartScreen

SETTINGS=("Sun off:" "Sun:" "Sun + night light:")

# Full screen, the globe fitted by Home stands in the middle, 90 % of the
# view's narrower side across: the night side is the same part of it as on the
# panel's default view (a globe of radius 277 around 337, 435 on 1024 x 768).
if [ -n "${FULL_SCREEN:-}" ]; then
    NIGHT_SIDE=$(awk -v w="${SCREEN_SIZE%x*}" -v h="${SCREEN_SIZE#*x}" 'BEGIN {
        r = 0.45 * (w < h ? w : h)
        printf "%dx%d+%d+%d", 0.44 * r, 0.94 * r, w / 2 - 0.93 * r, h / 2 - 0.49 * r }')
fi

# The boxes of setting $1 (0, 1, 2), ticked on the program's panel and each
# seen on its view.
TickProgramBoxes() {
    (($1 >= 1)) || return 0
    ClickPanel $SUN_BOX_XY
    WaitUntil 10 "the night side dark after ticking Sun" NightSideDark
    (($1 >= 2)) || return 0
    ClickPanel $NIGHT_LIGHT_BOX_XY
    WaitUntil 12 "city lights on the night side after ticking night light" CityLightsShown
}

# The same on the floor program's panel, each seen there.
TickFloorBoxes() {
    (($1 >= 1)) || return 0
    TickBox $SUN_BOX_XY "$SUN_MARK" "the Sun box"
    (($1 >= 2)) || return 0
    TickBox $NIGHT_LIGHT_BOX_XY "$NIGHT_LIGHT_MARK" "the night light box"
}

# Share PROGRAM SETTING: starts the program (globe or globe-floor), clicks
# Start, ticks the setting's boxes and leaves the globe turning a while; sets
# SHARE to its share of one core, once the globe is seen still turning after
# it, and ends the program. Not in $(...): a failed check must end the script.
Share() {
    local program=$1 setting=$2
    StartProgram "$build/$program"
    StartTurning
    [ -z "${FULL_SCREEN:-}" ] || FitGlobe
    if [ "$program" = globe ]; then TickProgramBoxes "$setting"; else TickFloorBoxes "$setting"; fi
    WaitUntil 5 "the globe turning with the boxes of \"${SETTINGS[$setting]}\"" Turning
    sleep "$settle"
    SHARE=$(CpuShare "$seconds")
    WaitUntil 5 "the globe still turning after the share of \"${SETTINGS[$setting]}\"" Turning
    StopProgram
}

# A second of counting frames; false once the phase's seconds are up.
CountingSecond() {
    ((seconds_left-- > 0)) || return 1
    sleep 1
}

# FramesWhileTurning: the program from a folder with the column-coded day map
# started, Start clicked and the globe fitted as for the shares; sets FRAMES,
# FRAMES_FROM and FRAMES_TO over $seconds of turning with the Sun off.
FramesWhileTurning() {
    ColumnCodedFolder "$build" "$SHOTS/coded"
    StartProgram "$SHOTS/coded/globe"
    StartTurning
    [ -z "${FULL_SCREEN:-}" ] || FitGlobe
    sleep "$settle"
    GlobeMiddle
    seconds_left=$seconds
    CountFrames "the globe turning" CountingSecond
    StopProgram
}

echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores; ${seconds} s a share, on $DISPLAY${FULL_SCREEN:+, full screen at $SCREEN_SIZE}"
printf '%-20s %9s %9s %7s\n' "% of one core" program floor ratio
for setting in "${!SETTINGS[@]}"; do
  Share globe "$setting"
  program_share=$SHARE
  Share globe-floor "$setting"
  floor_share=$SHARE
  awk -v floor="$floor_share" 'BEGIN { exit !(floor > 0) }' ||
    Fail "the floor program took no processor time in \"${SETTINGS[$setting]}\": no ratio to give"
  awk -v name="${SETTINGS[$setting]}" -v p="$program_share" -v f="$floor_share" \
    'BEGIN { printf "%-20s %7.1f %% %7.1f %% %7.2f\n", name, p, f, p / f }'
done
FramesWhileTurning
printf '%-20s %7.1f a second (%d frames in %.2f s, Sun off on the column-coded day map)\n' "frames shown" \
  "$(FramesPerSecond)" "$FRAMES" "$(awk -v a="$FRAMES_FROM" -v b="$FRAMES_TO" 'BEGIN { print b - a }')"
