#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Does nothing when all of them are already there.
#
#   scripts/install-deps.sh         what the program, its tests and tools need
#   scripts/install-deps.sh --web   that, and what the web page needs: the
#                                   WebAssembly compiler and the browser its
#                                   test drives (make web, make test)
#   scripts/install-deps.sh --bench that, and the peer a still is timed
#                                   against, with what measures both
#                                   (scripts/still-vs-xplanet.sh); optional
set -euo pipefail

# The wallpaper's tests run the desktops' own tools: an X server (Xvfb) and xrandr, GNOME's
# settings (gsettings and its schemas), systemd-analyze for the user service,
# and sway without a screen with its background helper and screenshot tool.
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-wayland
  libspng-dev zlib1g-dev libjpeg62-turbo-dev
  libavformat-dev libavcodec-dev libswscale-dev
  libgtest-dev libbenchmark-dev
  xplanet-images
  clang libclang-rt-14-dev
  help2man desktop-file-utils appstream dpkg-dev file
  locales
  libxcb1-dev
  xvfb x11-xserver-utils libglib2.0-bin gsettings-desktop-schemas systemd sway swaybg grim
)

# The web page: Emscripten (with the LLVM tools, binaryen and the node-acorn
# its optimizer loads), LLVM's headers for the compiler plugin that keeps long
# double arithmetic in long double (web/extended/), GoogleTest's sources for
# the WebAssembly tests, and the headless browser with its driver for the
# page's test.
web_packages=(
  emscripten binaryen lld llvm llvm-14-dev node-acorn googletest
  chromium chromium-driver python3-selenium
)

# A still is timed beside Debian's xplanet, a different renderer that people
# use for the same picture (only run, never read), with GNU time for the
# peak memory of each run and perf for profiling ours.
bench_packages=(xplanet time linux-perf)

# The locales the shell tests run the panel under: a one-byte decimal comma
# and a two-byte decimal separator (U+066B).
test_locales=(de_DE ps_AF)

as_root() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

install_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

generate_locales() {
  local name
  for name in "${test_locales[@]}"; do
    locale -a | grep -qx "$name.utf8" && continue
    echo "Generating the locale $name.UTF-8"
    as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}

install_packages "${packages[@]}"
generate_locales
for option in "$@"; do
  case "$option" in
    --web) install_packages "${web_packages[@]}" ;;
    --bench) install_packages "${bench_packages[@]}" ;;
  esac
done
