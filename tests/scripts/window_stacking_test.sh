#!/usr/bin/env bash
# Under a real window manager (openbox on Xvfb) a window that holds the main
# window disabled stays above it and keeps the keyboard: after a click on the
# greyed main window, Program Options, About and a message box are still
# above the main window in the window manager's stacking order, X names the
# main window as their owner (WM_TRANSIENT_FOR), and the activation the click
# gave the main window goes back to the open window, whose keys then work.
# Usage: window_stacking_test.sh PROGRAM
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"

require_tools Xvfb openbox xdotool xprop xwininfo
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"

start_x_session

# The program's windows as the window manager lists them, bottom first.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' ' '); do printf '%d\n' "$id"; done
}
clients() { stacking | wc -l; }
place_in_stack() { stacking | grep -nx "$1" | cut -d: -f1; }
# The first window whose whole title matches the pattern.
window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
# Clicks a point of a window's client area; X says where the area is.
click_in() {
  local window="$1" x="$2" y="$3" left top
  left="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')"
  top="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')"
  xdotool mousemove --sync $((left + x)) $((top + y)) click 1
}

env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=("$!")

# Every change of the active window, as the window manager announces it.
active_log="$work/active.log"
xprop -root -spy _NET_ACTIVE_WINDOW >"$active_log" 2>&1 &
pids+=("$!")
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')"; }
# How often the active window changed after the given line of the log.
# xprop reads the value as it handles each change, so under load a short
# activation can show as the value that followed it: the changes are
# counted rather than the windows named.
changes_since() { tail -n +"$(($1 + 1))" "$active_log" | grep -c '# ' || true; }

main_title="Quillonex PCB Design, Inc\. - Cirquet V[0-9.]+ - .*"
has_main() { [ -n "$(window_named "$main_title")" ]; }
wait_for 60 "the main window" has_main
main="$(window_named "$main_title")"
# The splash shows over the main window and closes by itself; then the
# main window is the only one.
splash_shown() { [ "$(clients)" -ge 2 ]; }
wait_for 60 "the splash" splash_shown
only_main() { [ "$(clients)" -eq 1 ]; }
wait_for 60 "the splash to close" only_main

# Keys pressed in the main window.
press_in_main() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --delay 150 "$@"
}
# A text that is no number, confirmed in the first field of the page the
# program starts on (Via Hole Diameter).
confirm_no_number() {
  click_in "$main" 100 150
  press_in_main ctrl+a x Return
}

# Opens a window from the main window by the command given, clicks the main
# window beside it and checks that the window stays above the main window
# and gets the keyboard back. The window is left in $window.
check_stays_above() {
  local title="$1"
  local shown="${title//\\/}"  # the pattern as the title reads
  shift
  "$@"
  has_window() { [ -n "$(window_named "$title")" ] && [ "$(clients)" -eq 2 ]; }
  wait_for 20 "\"$shown\" to open" has_window
  window="$(window_named "$title")"
  window_active() { [ "$(active_window)" = "$window" ]; }
  wait_for 20 "\"$shown\" to be active" window_active

  # The bottom left corner of the main window's client area lies beside the
  # window, which opens in the middle of the screen.
  local height mark
  height="$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')"
  # The log has caught up with the window's own activation before it is
  # marked, so no line of that activation counts as the click's.
  logged_last() { [ "$(tail -n 1 "$active_log" | sed -n 's/.*# //p')" = "$(printf '0x%x' "$window")" ]; }
  wait_for 10 "the log to show \"$shown\" active" logged_last
  mark="$(wc -l <"$active_log")"
  click_in "$main" 10 $((height - 10))
  # The open window was active, so a change means the main window took it.
  main_activated() { [ "$(changes_since "$mark")" -ge 1 ]; }
  wait_for 10 "the click to reach the main window" main_activated
  local main_at window_at
  main_at="$(place_in_stack "$main")"
  window_at="$(place_in_stack "$window")"
  [ -n "$main_at" ] && [ -n "$window_at" ] || fail "the stacking order lacks a window: $(stacking | tr '\n' ' ')"
  [ "$window_at" -gt "$main_at" ] || fail "after a click on the main window \"$shown\" went below it"
  local owner
  owner="$(xprop -id "$window" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
  [ -n "$owner" ] && [ "$(printf '%d' "$owner")" = "$main" ] ||
    fail "\"$shown\" is not transient for the main window (WM_TRANSIENT_FOR: ${owner:-none})"
  echo "\"$shown\" stays above the main window"

  # The main window was active, then the open window again, and the keys go
  # to it.
  active_again() { [ "$(changes_since "$mark")" -ge 2 ] && window_active; }
  wait_for 10 "\"$shown\" to be active again after the click" active_again
  [ "$(xdotool getwindowfocus)" = "$window" ] || fail "the keyboard is not with \"$shown\" after the click"
  echo "\"$shown\" is active again after the click"
}

# Presses keys in the open window, which must close it and leave the main
# window.
close_by_keys() {
  xdotool key "$@"
  closed() { ! stacking | grep -qx "$window"; }
  wait_for 20 "\"$*\" to close the window" closed
  stacking | grep -qx "$main" || fail "the main window went with the window"
  echo "\"$*\" closed it"
}

check_stays_above "Program Options - Cirquet" press_in_main alt+t p   # Tools > Program Options
close_by_keys alt+F4   # the window manager closes the active window
check_stays_above "About Quillonex PCB Design, Inc\. - Cirquet" press_in_main alt+h a   # Help > About
close_by_keys alt+F4
check_stays_above "Quillonex PCB Design Cirquet" confirm_no_number   # the box naming the wrong number
close_by_keys Escape   # the box's own key
echo "passed"
