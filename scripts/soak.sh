#!/usr/bin/env bash
# Soak run: globe-render built with AddressSanitizer and UndefinedBehaviorSanitizer
# turns the globe for many frames with the sun and the night lights on the real
# pictures, and reports the memory the process held after the first frame and
# after the last. A fault stops the run with the sanitizer's report; a leak is
# reported when the process ends.
#
#   scripts/soak.sh                 100,000 frames
#   FRAMES=5000 scripts/soak.sh     fewer
#
# BUILD_SOAK names the build folder (build-soak), JOBS the parallel compile jobs (2).
#
# Reading the figures: AddressSanitizer holds freed memory back (its quarantine,
# 256 MB by default) so that a use after free is caught. A frame loop that
# allocates and frees anything per frame therefore grows by up to that much
# before it levels off; ASAN_OPTIONS=quarantine_size_mb=8 shows the growth
# without the quarantine.
set -euo pipefail
# awk prints its figures with the locale's decimal separator: the C locale's point.
export LC_ALL=C

cd "$(dirname "$0")/.."
build=${BUILD_SOAK:-build-soak}
frames=${FRAMES:-100000}
jobs=${JOBS:-2}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOBE_SANITIZE=ON >/dev/null
# The pictures are made next to the tool, which reads them from its own folder.
cmake --build "$build" -j "$jobs" --target globe-render pictures

log="$build/soak.log"
echo "Soak: $frames frames with --sun --lights; output in $log"
start=$(date +%s)
"$build/globe-render" --frames "$frames" --sun --lights --stats | tee "$log"
seconds=$(( $(date +%s) - start ))
echo "$frames frames in $seconds s"

# The two memory lines: "memory: peak N kB, resident M kB after the first|last
# frame", or "memory: not known after the ... frame" where globe-render could
# not read its memory; then the growth is unknown, never a made-up +0 kB.
memory_growth() {
  awk '/after the first frame/ { first = 1 }
       /after the last frame/  { last = 1 }
       /^memory: peak .* after the first frame/ { firstPeak = $3; firstResident = $6; firstKnown = 1 }
       /^memory: peak .* after the last frame/  { lastPeak = $3;  lastResident = $6; lastKnown = 1 }
       END {
         if (!first || !last) { print "memory: not reported"; exit 1 }
         if (!firstKnown || !lastKnown) {
           print "memory growth from the first frame to the last: unknown (globe-render could not read it)"
           exit 0
         }
         printf "memory growth from the first frame to the last: peak %+d kB, resident %+d kB\n",
                lastPeak - firstPeak, lastResident - firstResident
       }' "$1"
}
memory_growth "$log"
