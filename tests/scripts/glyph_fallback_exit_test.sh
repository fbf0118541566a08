#!/usr/bin/env bash
# A character the carried faces lack, typed into the real program on a
# virtual display, sends the glyph fallback to the machine's fonts; closing
# the main window then ends the program with status 0, through its normal
# end (File > Exit ends the process at once, past every check at exit).
# Built with the sanitizers, a leak the fallback left (its font
# configuration) ends it with a leak report and status 1.
# The machine's font configuration is one of the test's own: the fallback
# faces of the build, a cache folder that fontconfig fills when the
# configuration is read (so the test knows the character reached the
# fallback), and the rule of a stock Debian configuration that turns bitmap
# fonts away (70-no-bitmaps.conf), whose pattern the configuration holds.
# Usage: glyph_fallback_exit_test.sh PROGRAM FALLBACK_FONT_DIR
set -euo pipefail
program="$1"
fonts="$(realpath "$2")"
work="$(mktemp -d)"
pids=()
# The program, the window manager, then the server: last started, first
# ended.
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $1"
  [ -s "$work/program.log" ] && { echo "--- program output:"; cat "$work/program.log"; }
  exit 1
}

# Polls a condition every tenth of a second for at most the given seconds.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "gave up waiting for $what"
    sleep 0.1
  done
}

for tool in Xvfb xkbcomp openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
mkdir -p "$work/home" "$work/cache" && mkdir -m 700 "$work/runtime"
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$work/cache</cachedir>
  <selectfont><rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont></selectfont>
</fontconfig>
EOF

# A display number of its own, chosen by the server, so parallel runs never
# collide.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=("$!")
wait_for 10 "Xvfb to start" grep -q '[0-9]' "$work/display"
DISPLAY=":$(tr -dc '0-9' <"$work/display")"
export DISPLAY

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=("$!")
wait_for 30 "openbox to manage the screen" wm_running

# The character on a key of its own for the whole run: for a character
# of no key xdotool maps a spare key only while it types, and a busy
# program may read that key's map after it is taken back.
xkbcomp -w 0 -xkb "$DISPLAY" "$work/keymap.xkb"
sed -i 's/^\( *key <I252> *{ *\[\).*\(\] *};\)$/\1 U4E2D \2/' "$work/keymap.xkb"
grep -q 'U4E2D' "$work/keymap.xkb" || fail "the display's key map has no key <I252> to carry the character"
xkbcomp -w 0 "$work/keymap.xkb" "$DISPLAY"

# No session bus: looking for one leaves a buffer of D-Bus's own that the
# leak checker reports.
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  DBUS_SESSION_BUS_ADDRESS=disabled: FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
program_pid="$!"
pids+=("$program_pid")

# The main window shows first; the splash shows over it and closes by
# itself, and then the main window is the program's only window on screen.
main_title="Quillonex PCB Design, Inc\. - Cirquet V[0-9.]+ - .*"
shown() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true; }
main_shown() { [ -n "$(xdotool search --onlyvisible --name "^$main_title\$" 2>/dev/null)" ]; }
wait_for 60 "the main window" main_shown
main="$(xdotool search --onlyvisible --name "^$main_title\$")"
splash_shown() { [ "$(shown | wc -l)" -ge 2 ]; }
wait_for 60 "the splash" splash_shown
only_main() { [ "$(shown)" = "$main" ]; }
wait_for 60 "the splash to close" only_main
[ -z "$(ls -A "$work/cache")" ] || fail "the start read the machine's fonts"

# A click in the first field of the page the program starts on (Via Hole
# Diameter), and the character over the field's text.
xdotool windowactivate --sync "$main"
left="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')"
top="$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')"
xdotool mousemove --sync $((left + 100)) $((top + 150)) click 1
xdotool key --delay 100 ctrl+a
xdotool key --delay 100 U4E2D  # 中
fonts_read() { [ -n "$(ls -A "$work/cache")" ]; }
wait_for 30 "the typed character to reach the machine's fonts" fonts_read

# The window manager closes the active window.
xdotool key --delay 150 alt+F4
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 60 "closing the main window to end the program" ended
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
! grep -q "Sanitizer" "$work/program.log" || fail "the program ended with a sanitizer report"
echo "passed"
