#!/usr/bin/env bash
# Installs a Debian package of Cirquet with apt-get (its dependencies from
# the mirror), starts the installed /usr/bin/cirquet as a user without
# rights until its main window is up, offscreen and then on an X server
# (Xvfb, installed for this after the first start), and removes the package
# again, leaving none of its files. Says which step failed. Runs as root on
# a Debian 12 that has no Cirquet; scripts/ci-fresh-package.sh runs it in a
# fresh root.
# Usage: package-check.sh ./cirquet_VERSION_ARCH.deb
set -euo pipefail
deb="${1:?usage: package-check.sh ./cirquet_VERSION_ARCH.deb}"
[ "$(id -u)" -eq 0 ] || { echo "package-check: needs root (apt-get)" >&2; exit 1; }
work="$(mktemp -d)"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
say() { echo "package-check: $*" >&2; }
fail() { say "FAILED: $1"; exit 1; }
export DEBIAN_FRONTEND=noninteractive

apt() {  # apt-get arguments; its output shows only when it fails
  apt-get "$@" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get $*"; }
}
installed() { dpkg-query -W -f='${Status}' cirquet 2>/dev/null | grep -qx "install ok installed"; }

installed && fail "cirquet is installed already"
say "apt-get install $deb"
apt update
apt install -y "$deb"
installed || fail "cirquet is not installed after apt-get install"
# Every file of the package, to prove the removal leaves none. A failing
# dpkg-query in <(...) would go unnoticed and leave nothing to check.
mapfile -t files < <(dpkg-query -L cirquet | while read -r f; do [ -d "$f" ] || echo "$f"; done)
[ ${#files[@]} -gt 0 ] || fail "dpkg-query -L cirquet lists no files"
[ -x /usr/bin/cirquet ] || fail "no /usr/bin/cirquet"

# The program says "cirquet: started" and chooses File > Exit once its main
# window shows and the start is over (the hook the install test uses).
chmod 755 "$work"
start() {  # what it starts on, then environment entries
  local on="$1" status=0 home
  shift
  home="$work/home-$on"
  mkdir -p "$home" && mkdir -m 700 "$home/runtime" && chown -R 65534:65534 "$home"
  say "starting /usr/bin/cirquet ($on)"
  (cd / && setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" CIRQUET_TEST_EXIT_WHEN_STARTED=1 "$@" \
    timeout 120 /usr/bin/cirquet >"$home/run.log" 2>&1) || status=$?
  [ "$status" -eq 0 ] || { cat "$home/run.log" >&2; fail "/usr/bin/cirquet ($on) ended with status $status"; }
  grep -qx "cirquet: started" "$home/run.log" || { cat "$home/run.log" >&2; fail "no main window ($on)"; }
  [ -s "$home/.config/Quillonex PCB Design, Inc./Cirquet.conf" ] || fail "the first start ($on) stored no settings"
}
start offscreen QT_QPA_PLATFORM=offscreen

apt install -y --no-install-recommends xvfb
# Xvfb picks a free display itself: X servers on the machine outside a
# chroot share the display numbers.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
start xcb DISPLAY=":$(head -n 1 "$work/display")"
kill "$xvfb" && wait "$xvfb" 2>/dev/null || true
xvfb=""

say "apt-get remove cirquet"
apt remove -y cirquet
installed && fail "cirquet is still installed after apt-get remove"
for f in "${files[@]}"; do
  [ ! -e "$f" ] || fail "apt-get remove left $f"
done
say "installed, started offscreen and on an X server, removed: passed"
