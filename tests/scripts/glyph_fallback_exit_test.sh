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
source "$(dirname "$0")/x_session.sh"

require_tools Xvfb xkbcomp openbox xdotool xprop xwininfo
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

start_x_session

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
