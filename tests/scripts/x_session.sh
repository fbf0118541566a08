# Sourced by the tests that drive the real program on a virtual display: a
# work folder, the processes they start (ended last started, first ended),
# a failure that shows the program's output, polling, and a display of its
# own with openbox managing it.
work="$(mktemp -d)"
pids=()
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

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
  done
}

# Starts Xvfb on a display number the server chooses, so parallel runs
# never collide, exports DISPLAY, and starts openbox, which a loaded
# machine may take many seconds to start.
start_x_session() {
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=("$!")
  wait_for 10 "Xvfb to start" grep -q '[0-9]' "$work/display"
  DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  export DISPLAY
  HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=("$!")
  wait_for 30 "openbox to manage the screen" wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
