#!/usr/bin/env bash
# usage: session_install_test.sh GLOBE
# globe --install and --uninstall in a temporary HOME: with a systemd user
# manager (a stand-in systemctl that does what enable and disable do to the
# files) the user service, checked by systemd-analyze where it is installed;
# without one the autostart entry, checked by desktop-file-validate; each
# time the uninstall leaves the user's folders exactly as they were.
set -euo pipefail
globe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

home=$work/home
mkdir -p "$home/.config/autostart" "$home/.local/share"
echo "the user's own" > "$home/.config/autostart/other.desktop"
snapshot() { (cd "$home" && find . -printf '%p %y %m\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
snapshot > "$work/before"

# systemctl --user as the manager would answer, its calls logged.
fake=$work/bin
mkdir -p "$fake"
cat > "$fake/systemctl" <<'FAKE'
#!/bin/sh
echo "$*" >> "$FAKE_LOG"
[ "$FAKE_MANAGER" = yes ] || exit 1
units=$XDG_CONFIG_HOME/systemd/user
case "$2 $3" in
  "enable --now") mkdir -p "$units/graphical-session.target.wants" && ln -s "../$4" "$units/graphical-session.target.wants/$4" ;;
  "disable --now") rm -f "$units/graphical-session.target.wants/$4" ;;
esac
FAKE
chmod +x "$fake/systemctl"

run() {
  env -i HOME="$home" XDG_CONFIG_HOME="$home/.config" PATH="$fake:/usr/bin:/bin" FAKE_LOG="$work/log" \
    FAKE_MANAGER="$manager" "$globe" "$@"
}

# With a systemd user manager.
manager=yes
unit=$home/.config/systemd/user/globe-wallpaper.service
out=$(run --install --every 5 --look-at 47.5,19)
[ "$out" = "Wrote $unit and enabled globe-wallpaper.service in your graphical session." ] || fail "install said: $out"
grep -qx "ExecStart=$(realpath "$globe") --wallpaper --every 5 --look-at 47.5,19" "$unit" || fail "ExecStart: $(grep ExecStart "$unit")"
for line in PartOf=graphical-session.target After=graphical-session.target WantedBy=graphical-session.target; do
  grep -qx "$line" "$unit" || fail "the unit lacks $line"
done
[ -L "$home/.config/systemd/user/graphical-session.target.wants/globe-wallpaper.service" ] || fail "not enabled"
grep -qx -- "--user enable --now globe-wallpaper.service" "$work/log" || fail "systemctl calls: $(cat "$work/log")"
if command -v systemd-analyze > /dev/null; then
  mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime systemd-analyze --user verify "$unit" || fail "systemd-analyze verify"
  echo "systemd-analyze --user verify: the unit passes"
else
  echo "systemd-analyze is not installed: the unit was not verified"
fi
out=$(run --uninstall)
[ "$out" = "Removed $unit." ] || fail "uninstall said: $out"
grep -qx -- "--user disable --now globe-wallpaper.service" "$work/log" || fail "systemctl calls: $(cat "$work/log")"
snapshot | diff -u "$work/before" - || fail "the uninstall of the service left the folders changed"

# Without one: the autostart entry beside the user's own.
manager=no
entry=$home/.config/autostart/globe-wallpaper.desktop
out=$(run --install)
[ "$out" = "Wrote $entry: the wallpaper starts with your next login (no systemd user manager runs)." ] ||
  fail "install said: $out"
grep -qx "Exec=$(realpath "$globe") --wallpaper --every 10" "$entry" || fail "Exec: $(grep Exec "$entry")"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$entry" || fail "desktop-file-validate"; fi
[ "$(run --uninstall)" = "Removed $entry." ] || fail "the entry was not removed"
snapshot | diff -u "$work/before" - || fail "the uninstall of the entry left the folders changed"

# Nothing installed: nothing removed, not even a file of that name the install did not write.
echo "[Desktop Entry]" > "$entry"
out=$(run --uninstall)
[[ "$out" == "Nothing to remove"* ]] || fail "uninstall of nothing said: $out"
[ -e "$entry" ] || fail "the uninstall removed a file it had not written"
echo "PASS"
