#!/usr/bin/env bash
# How much of one processor core the program takes while the globe turns, as a
# user would leave it running: the program starts on a virtual X screen (Xvfb),
# Start is clicked on the control panel, and the boxes are ticked one after the
# other through the panel. For each setting the CPU time of all the program's
# threads is taken over a few seconds and printed as a share of one core, with
# the processor's model name.
#
#   scripts/cpu-while-turning.sh              5 seconds a setting, build folder "build"
#   SECONDS_EACH=10 BUILD=build-x scripts/cpu-while-turning.sh
#
# Installs xvfb, xdotool and imagemagick where they are missing (apt-get, as
# root or through sudo) and builds the program when the build folder does not
# hold it yet. It counts only what it sees: the globe turning after Start, the
# night side going dark once Sun is ticked, city lights on it once night light
# is, and the globe still turning after each measurement; otherwise it ends
# with one line on stderr and status 1 (see xvfb_globe.sh).
set -euo pipefail

cd "$(dirname "$0")/.."
build=${BUILD:-build}
seconds=${SECONDS_EACH:-5}
settle=${SETTLE_SECONDS:-2}

build_if_missing() {
  [ -x "$build/globe" ] && [ -f "$build/EarthMap.png" ] && return
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target globe pictures
}

build_if_missing

# shellcheck source=xvfb_globe.sh
. scripts/xvfb_globe.sh
trap StopGlobe EXIT
StartGlobe "$build"

# Each setting turns for a while before its share is taken, and its share is
# printed only when the globe still turns after it.
share_after_settling() {
  local share
  sleep "$settle"
  share=$(CpuShare "$seconds")
  WaitUntil 5 "the globe still turning after the share of \"$1\"" Turning
  printf '%-20s %5s %% of one core\n' "$1" "$share"
}

StartTurning
echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores; ${seconds} s a setting, on $DISPLAY"
share_after_settling "Sun off:"
ClickPanel $SUN_BOX_XY
WaitUntil 10 "the night side dark after ticking Sun" NightSideDark
share_after_settling "Sun:"
ClickPanel $NIGHT_LIGHT_BOX_XY
WaitUntil 12 "city lights on the night side after ticking night light" CityLightsShown
share_after_settling "Sun + night light:"
