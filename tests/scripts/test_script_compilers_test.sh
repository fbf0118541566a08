#!/usr/bin/env bash
# The test script installs clang for the clang build only, so a plain run on
# a fresh machine never needs it. The project is faked: a copy of the script
# beside an installer, cmake and ctest that only note how they were run.
set -euo pipefail
script="$1"
project="$(mktemp -d)"
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/scripts" "$project/bin"
cp "$script" "$project/scripts/test.sh"
for fake in scripts/install-deps.sh bin/cmake bin/ctest; do
  printf '#!/bin/sh\necho "${0##*/}${*:+ $*}" >>"%s/tried"\n' "$project" >"$project/$fake"
  chmod +x "$project/$fake"
done

# preset argument | what the installer is asked for beyond its own list
cases=("|" "default|" "sanitize|" "clang|clang")
for c in "${cases[@]}"; do
  preset="${c%%|*}" extra="${c#*|}"
  rm -f "$project/tried"
  PATH="$project/bin:$PATH" bash "$project/scripts/test.sh" ${preset:+"$preset"}
  installed="$(grep '^install-deps.sh' "$project/tried")"
  expected="install-deps.sh${extra:+ $extra}"
  if [ "$installed" != "$expected" ]; then
    echo "FAILED: test.sh ${preset:-(no preset)} ran '$installed', expected '$expected'"
    exit 1
  fi
  grep -q "^cmake --preset ${preset:-default}$" "$project/tried" || {
    echo "FAILED: test.sh ${preset:-(no preset)} did not configure its preset:"; cat "$project/tried"; exit 1; }
done
echo "passed"
