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

# The CPU time in nanoseconds that every thread of a process has run so far
# (the first field of each thread's schedstat).
cpu_nanoseconds() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

now_nanoseconds() { date +%s%N; }

# The share of one core that process $1 takes over $seconds seconds, in percent.
cpu_share() {
  local cpu0 t0 cpu1 t1
  cpu0=$(cpu_nanoseconds "$1"); t0=$(now_nanoseconds)
  sleep "$seconds"
  cpu1=$(cpu_nanoseconds "$1"); t1=$(now_nanoseconds)
  awk -v c=$((cpu1 - cpu0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", 100 * c / t }'
}

install_missing
build_if_missing

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

"$build/globe" >"$work/globe.log" 2>&1 &
program_pid=$!
panel=$(timeout 20 xdotool search --sync --onlyvisible --name '^Control Panel$' | head -n1)
[ -n "$panel" ] || { echo "the control panel did not show" >&2; exit 1; }

# Clicks the middle of a control; the places are the panel's layout (x, y, width, height).
click() {
  xdotool mousemove --window "$panel" $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
start_button=(184 138 113 25)
sun_box=(8 112 73 17)
night_light_box=(8 200 121 17)

echo "$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(nproc) cores; ${seconds} s a setting, on $DISPLAY"
click "${start_button[@]}"
sleep "$settle"
printf '%-20s %5s %% of one core\n' "Sun off:" "$(cpu_share "$program_pid")"
click "${sun_box[@]}"
sleep "$settle"
printf '%-20s %5s %% of one core\n' "Sun:" "$(cpu_share "$program_pid")"
click "${night_light_box[@]}"
sleep "$settle"
printf '%-20s %5s %% of one core\n' "Sun + night light:" "$(cpu_share "$program_pid")"
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/globe.log" >&2; exit 1; }
