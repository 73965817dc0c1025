#!/usr/bin/env bash
# Clicks Start again and again while the globe turns, as an impatient user
# would, and reports the program's memory and stack while the clicks come,
# whether it lives, and whether one Stop ends the turning. The peak of one run
# is the most the program held up to then, while its Start loaded the pictures.
#
#   scripts/start_clicks.sh BUILD_DIR [CLICKS] [DELAY_MS]     (3000 clicks, 20 ms apart)
#
# Runs the program built in BUILD_DIR on a virtual screen (Xvfb) and clicks
# with xdotool. It counts only what it sees: the globe turning after the
# first Start and after the clicks, and standing still at the last look after
# the Stop; otherwise it ends with one line on stderr and status 1.
set -uo pipefail
here=$(dirname "$0")
# shellcheck source=xvfb_globe.sh
. "$here/xvfb_globe.sh"

build=${1:?usage: start_clicks.sh BUILD_DIR [CLICKS] [DELAY_MS]}
clicks=${2:-3000}
delay=${3:-20}

trap StopGlobe EXIT
StartGlobe "$build"
started="started: resident $(ResidentKb) kB, stack $(StackKb) kB"
StartTurning
grep -m1 'model name' /proc/cpuinfo
echo "$started"

sleep 3
echo "one run turning: resident $(ResidentKb) kB (peak $(PeakKb) kB), stack $(StackKb) kB"
most=0

ClickPanel $START_BUTTON_XY "$clicks" "$delay" &
clicker=$!
start=$(date +%s)
while kill -0 "$clicker" 2>/dev/null; do
    sleep 5
    Alive || { echo "died after $(( $(date +%s) - start )) s of clicking"; wait "$clicker"; exit 1; }
    resident=$(ResidentKb)
    (( resident > most )) && most=$resident
    echo "$(( $(date +%s) - start )) s: resident $resident kB, stack $(StackKb) kB"
done
wait "$clicker" || exit 1 # ClickPanel has said why
sleep 2
Alive || { echo "died after the clicks"; exit 1; }
echo "after $clicks clicks: resident $(ResidentKb) kB (most seen $most kB, peak $(PeakKb) kB), stack $(StackKb) kB"

# A Stop that finds the globe still proves nothing.
WaitUntil 10 "the globe turning after the clicks" Turning
ClickPanel $STOP_BUTTON_XY
# Starts that were still waiting may go on after the Stop: look for a while.
for look in 1 2 3 4 5; do
    sleep 2
    Alive || { echo "died after the Stop"; exit 1; }
    if Turning; then state="turning"; else state="still"; fi
    echo "$((2 * look)) s after one Stop: $state, CPU $(CpuShare 1) %, resident $(ResidentKb) kB, stack $(StackKb) kB"
done
CheckProgram "the globe to stand still after one Stop"
[ "$state" = still ] || Fail "one Stop did not end the turning: the globe still turns $((2 * look)) s after it"
