#!/usr/bin/env bash
# Fuzzes the PNG loader for the given number of seconds (default 60) with
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [seconds]
#
# Builds with clang in build-fuzz/ (apart from the program's build), seeds the
# corpus with a small PNG of every colour type and bit depth (and the shared PNG
# collection when it is there), and keeps the corpus between runs. Inputs that
# crash or hang land in build-fuzz/artifacts/; copy each one into
# tests/fixtures/png/ (as a .png) so that the regression test keeps running it.
#
# The PNG decoder is fuzzed along with the loader: the script fetches the Debian
# source of the libspng the program links (once, with apt-get and a private
# source list, leaving the system's apt set-up alone) and compiles it with the
# same instrumentation. Without it the fuzzer sees only the loader's branches,
# so if the fetch fails the script says so and links the system's library.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seeds=$build/seeds
corpus=$build/corpus
artifacts=$build/artifacts

# The Debian source of the linked libspng, unpacked into build-fuzz/libspng/.
fetch_spng_source() {
  local version apt=$build/apt
  version=$(dpkg-query -W -f='${source:Upstream-Version}' libspng-dev)
  local folder=$build/libspng/libspng-$version
  if [ -f "$folder/spng/spng.c" ]; then echo "$folder"; return; fi
  mkdir -p "$apt/lists/partial" "$build/libspng"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$apt/sources.list"
  local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                 -o Dir::State::Lists="$apt/lists")
  apt-get "${options[@]}" update >&2 &&
    (cd "$build/libspng" && apt-get "${options[@]}" source --download-only "libspng=$(dpkg-query -W -f='${Version}' libspng-dev)" >&2) &&
    tar xzf "$build/libspng/libspng_$version.orig.tar.gz" -C "$build/libspng" &&
    [ -f "$folder/spng/spng.c" ] && echo "$folder"
}

mkdir -p "$build"
spng_source=$(fetch_spng_source) || {
  echo "fuzz.sh: libspng's source could not be fetched; fuzzing with the system's library, not instrumented" >&2
  spng_source=""
}

cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOBE_SPNG_SOURCE="$spng_source" >/dev/null
cmake --build "$build" -j2

mkdir -p "$seeds" "$corpus" "$artifacts"
"$build/make_fuzz_seeds" "$seeds"
for extra in "$root/../shared/pngsuite" "$root/tests/fixtures/png"; do
  if [ -d "$extra" ]; then
    find "$extra" -maxdepth 1 -name '*.png' -exec cp {} "$seeds"/ \;
  fi
done

# -fork=1 with -ignore_*: a finding is saved and the run goes on, so a long
# unattended run collects all of them.
# -timeout: an input that takes longer than 30 s counts as a hang. It is
# generous because the sanitizers slow large allocations down and the fuzzer
# runs at low priority on a shared machine.
# -rss_limit_mb: the largest accepted picture, 16384 x 16384, takes 805 MB to
# decode and as much again as a picture.
"$build/load_png_fuzzer" "$corpus" "$seeds" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$artifacts/" -print_final_stats=1

found=$(find "$artifacts" -type f | wc -l)
echo "fuzz.sh: $found input(s) in $artifacts"
