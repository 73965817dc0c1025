#!/usr/bin/env bash
# One still of the Earth of now, drawn by globe-render and by Debian's xplanet
# (a different renderer people use for the same picture; only run here, as a
# peer to time), on the same machine in one run of this script: for each size,
# three runs of each program, alternating, each from process start to the PNG
# written, and the peak memory of each run (GNU time's maximum resident set
# size); then the medians and their ratios, ours over xplanet's. The goal:
# ours at most a third of xplanet's time, at most twice its peak memory.
#
#   scripts/still-vs-xplanet.sh [BUILD_DIR]   (default: build; make build first)
#
# Installs xplanet and GNU time where they are missing (install-deps.sh --bench).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
gr="$(cd "$build" && pwd)/globe-render"
[ -x "$gr" ] || { echo "no $gr: build first (make build)" >&2; exit 2; }
if ! command -v xplanet >/dev/null || [ ! -x /usr/bin/time ]; then
  ./scripts/install-deps.sh --bench
fi
command -v convert >/dev/null || { echo "needs convert (imagemagick)" >&2; exit 2; }

work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
runs=3
lat=20 lon=10

# The program folder globe-render reads: the build's pictures.
dir="$(cd "$build" && pwd)"
sizes=(3840x2160 1920x1080)

# Runs a command; prints "seconds kilobytes" (wall time from start to exit, peak RSS).
measure() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v m="$(tail -n1 "$work/rss")" 'BEGIN { printf "%.3f %d\n", e - s, m }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores"
echo "xplanet $(xplanet -version 2>&1 | head -n1 | awk '{ print $NF }'), globe-render of $(git rev-parse --short HEAD)"
for size in "${sizes[@]}"; do
  w=${size%x*} h=${size#*x}
  : >"$work/ours" ; : >"$work/theirs"
  echo
  echo "== $w x $h: $runs runs each, alternating (seconds, peak kB)"
  for i in $(seq 1 "$runs"); do
    # shellcheck disable=SC2046
    theirs=$(measure xplanet -num_times 1 -output "$work/x.png" -geometry "$size" -latitude "$lat" -longitude "$lon")
    ours=$(measure "$gr" --dir "$dir/" --size "$size" --fit --sun-at now --look-at "$lat,$lon" --sun --lights \
      --out "$work/y")
    echo "$theirs" >>"$work/theirs"; echo "$ours" >>"$work/ours"
    printf '  run %d   xplanet %s s %7s kB   globe-render %s s %7s kB\n' "$i" $theirs $ours
  done
  for f in x.png y-0.png; do
    [ -s "$work/$f" ] || { echo "no $f written" >&2; exit 1; }
  done
  actual=$(identify -format '%wx%h' "$work/y-0.png")
  [ "$actual" = "$size" ] || echo "  (globe-render's still is $actual)"
  tx=$(cut -d' ' -f1 "$work/theirs" | median); mx=$(cut -d' ' -f2 "$work/theirs" | median)
  to=$(cut -d' ' -f1 "$work/ours" | median); mo=$(cut -d' ' -f2 "$work/ours" | median)
  awk -v tx="$tx" -v mx="$mx" -v to="$to" -v mo="$mo" 'BEGIN {
    printf "  median  xplanet %.3f s %6.1f MB   globe-render %.3f s %6.1f MB\n", tx, mx / 1024, to, mo / 1024
    printf "  ratio   time %.3f (goal <= 0.333: %s)   peak memory %.2f (goal <= 2: %s)\n",
      to / tx, (to / tx <= 1 / 3 ? "met" : "NOT met"), mo / mx, (mo / mx <= 2 ? "met" : "NOT met")
  }'
done
