#!/usr/bin/env bash
# Without a display, the start script says so before it installs or builds
# anything. The project is faked: a copy of the script beside an installer
# and a cmake that only note that they were run.
set -euo pipefail
script="$1"
project="$(mktemp -d)"
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/scripts" "$project/bin"
cp "$script" "$project/scripts/run.sh"
for fake in scripts/install-deps.sh bin/cmake; do
  printf '#!/bin/sh\necho "$0 $*" >>"%s/tried"\n' "$project" >"$project/$fake"
  chmod +x "$project/$fake"
done

status=0
message="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$project/bin:$PATH" bash "$project/scripts/run.sh" 2>&1)" || status=$?
fail() { echo "FAILED: $1"; echo "--- output:"; echo "$message"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ ! -e "$project/tried" ] || fail "ran before saying so: $(cat "$project/tried")"
grep -q "needs a graphical display" <<<"$message" || fail "does not say a display is needed"
grep -q "xvfb-run ./scripts/run.sh" <<<"$message" || fail "does not offer a virtual display"
echo "passed"
