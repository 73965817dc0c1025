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
# Installs xvfb and xdotool where they are missing (apt-get, as root or through
# sudo) and builds the program when the build folder does not hold it yet.
set -euo pipefail

cd "$(dirname "$0")/.."
build=${BUILD:-build}
seconds=${SECONDS_EACH:-5}
settle=${SETTLE_SECONDS:-2}

install_missing() {
  local missing=()
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v xdotool >/dev/null || missing+=(xdotool)
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_if_missing() {
  [ -x "$build/globe" ] && [ -f "$build/EarthMap.png" ] && return
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target globe pictures
}

install_missing
build_if_missing

# shellcheck source=xvfb_globe.sh
. scripts/xvfb_globe.sh
StartGlobe "$build"
trap StopGlobe EXIT

# Each setting turns for a while before its share is taken.
share_after_settling() {
  sleep "$settle"
  printf '%-20s %5s %% of one core\n' "$1" "$(CpuShare "$seconds")"
}

echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores; ${seconds} s a setting, on $DISPLAY"
ClickPanel $START_BUTTON_XY
share_after_settling "Sun off:"
ClickPanel $SUN_BOX_XY
share_after_settling "Sun:"
ClickPanel $NIGHT_LIGHT_BOX_XY
share_after_settling "Sun + night light:"
Alive || { echo "the program ended early" >&2; exit 1; }
