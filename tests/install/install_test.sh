#!/usr/bin/env bash
# usage: install_test.sh BUILD_DIR APP_ID DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
build=$1 id=$2 desktop_validate=$3 appstreamcli=$4
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

# The build folder's install manifest belongs to the user's own install: keep it.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp -p "$manifest" "$work/user-manifest"
cmake --install "$build" --prefix "$prefix" > /dev/null
mv "$manifest" "$work/manifest"
[ -e "$work/user-manifest" ] && mv "$work/user-manifest" "$manifest"

# The layout: every file, and nothing else.
sizes="16 22 24 32 48 64 128 256"
{
  echo "bin/globe -> ../lib/globe/globe"
  echo "bin/globe-render -> ../lib/globe/globe-render"
  for f in EarthMap.png Earthclouds.png Lights.png MapEarth.png VESZEM1.png globe globe-render globe-render-video.so; do
    echo "lib/globe/$f"
  done
  echo "share/applications/$id.desktop"
  echo "share/doc/globe/copyright"
  for s in $sizes; do echo "share/icons/hicolor/${s}x$s/apps/$id.png"; done
  echo "share/man/man1/globe-render.1.gz"
  echo "share/metainfo/$id.metainfo.xml"
} | LC_ALL=C sort > "$work/expected"
(cd "$prefix" && find . \( -type l -printf '%P -> %l\n' \) -o \( ! -type d -printf '%P\n' \) | LC_ALL=C sort) > "$work/found"
diff -u "$work/expected" "$work/found" || fail "the installed files differ from the layout"
for p in globe globe-render; do [ -x "$prefix/lib/globe/$p" ] || fail "$p is not executable"; done

# Each icon is an RGBA PNG of its size: the width and height in the header, then
# bit depth 8 and colour type 6.
for s in $sizes; do
  header=$(od -An -tu1 -j16 -N10 "$prefix/share/icons/hicolor/${s}x$s/apps/$id.png" | tr -s ' \n' ' ')
  [ "$header" = " 0 0 $((s / 256)) $((s % 256)) 0 0 $((s / 256)) $((s % 256)) 8 6 " ] ||
    fail "the ${s}x$s icon's header is$header"
done

"$desktop_validate" "$prefix/share/applications/$id.desktop"
"$appstreamcli" validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null
zcat "$prefix/share/man/man1/globe-render.1.gz" > "$work/globe-render.1"
grep -qF -- '\-\-frames' "$work/globe-render.1" || fail "the manual page lacks --frames"

# Runs the installed globe-render through its link from a folder it cannot
# write. Root writes anywhere, so as root it runs as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chmod a+rx "$work"
fi
run_installed() {
  (cd "$work/elsewhere" && "${as_user[@]}" "$prefix/bin/globe-render" "$@" > /dev/null 2> "$work/error")
}

# Through the link, with the installed folder read-only: the build folder's frame.
scene=(--frames 1 --sun --lights --obs-lat 30 --sun-lon -60)
mkdir -p "$work/frames" "$work/elsewhere"
chmod a+rwx "$work/frames"
"$build/globe-render" --dir "$build" "${scene[@]}" --out "$work/frames/built" > /dev/null
chmod -R a-w "$prefix" "$work/elsewhere"
run_installed "${scene[@]}" --out "$work/frames/installed" || fail "the installed globe-render failed: $(cat "$work/error")"
cmp "$work/frames/built-0.png" "$work/frames/installed-0.png" || fail "the installed frame differs from the build folder's"

# A frame asked into the read-only folder, and a picture missing from the
# installed folder: each is named with its full path.
expect_error_naming() {
  local file=$1; shift
  if run_installed "$@"; then fail "globe-render $* did not fail"; fi
  grep -qF "\"$file\"" "$work/error" || fail "the error does not name $file: $(cat "$work/error")"
}
expect_error_naming "$prefix/lib/globe/frame-0.png" --out "$prefix/lib/globe/frame"
chmod u+w "$prefix/lib/globe"
mv "$prefix/lib/globe/Lights.png" "$work/Lights.png"
expect_error_naming "$prefix/lib/globe/Lights.png" "${scene[@]}"
mv "$work/Lights.png" "$prefix/lib/globe/Lights.png"
chmod -R u+w "$prefix"

# The uninstall leaves the prefix empty.
cmake -DPREFIX="$prefix" -DMANIFEST="$work/manifest" -P "$build/uninstall.cmake" > /dev/null
[ -d "$prefix" ] || fail "the uninstall removed the prefix itself"
[ -z "$(ls -A "$prefix")" ] || fail "left after the uninstall: $(cd "$prefix" && find .)"
echo "install test passed"
