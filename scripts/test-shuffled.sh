#!/usr/bin/env bash
# Runs each test program of a build whole, in one process, in shuffled
# orders: ctest starts a process per test, which hides a test that passes
# or fails by what an earlier test of the same process left behind.
# Three fixed seeds and one chosen at random, printed so that a failing
# order can be run again by naming its seed. The runs go side by side, with
# the environment ctest gives the programs (tests/CMakeLists.txt).
# Usage: scripts/test-shuffled.sh [BUILD_DIR [SEED...]]
#   BUILD_DIR defaults to build/default, built with its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
shift $(($# > 0 ? 1 : 0))
if [ $# -gt 0 ]; then
  seeds=("$@")
else
  seeds=(1 7 11 $((RANDOM % 99999 + 1)))
fi

programs=("$build/tests/cirquet_tests")
[ -x "$build/tests/cirquet_qt_tests" ] && programs+=("$build/tests/cirquet_qt_tests")
[ -x "${programs[0]}" ] || { echo "no test program in $build/tests: build $build first" >&2; exit 1; }
# The Qt tests see only the program's own faces, on no display.
qt_environment=(QT_QPA_PLATFORM=offscreen "FONTCONFIG_FILE=$(realpath "$build")/tests/fontconfig/fonts.conf")
# A sanitizer build's tests run as its test preset runs them.
if grep -q '^CIRQUET_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
start=$SECONDS
run_programs=()
run_seeds=()
pids=()
for program in "${programs[@]}"; do
  environment=()
  [ "$(basename "$program")" != cirquet_qt_tests ] || environment=("${qt_environment[@]}")
  for seed in "${seeds[@]}"; do
    log="$logs/$(basename "$program")-$seed.log"
    env "${environment[@]}" "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1 &
    run_programs+=("$program")
    run_seeds+=("$seed")
    pids+=("$!")
  done
done

passed=0
failed=0
for i in "${!pids[@]}"; do
  name="$(basename "${run_programs[i]}")"
  seed="${run_seeds[i]}"
  log="$logs/$name-$seed.log"
  if wait "${pids[i]}"; then
    passed=$((passed + 1))
    echo "$name, seed $seed: $(grep -m1 '^\[  PASSED  \]' "$log")"
  else
    failed=$((failed + 1))
    echo "$name, seed $seed: FAILED; again with: $0 $build $seed"
    if grep -q '^\[  FAILED  \].*ms)$' "$log"; then
      # Each failing test with the lines it printed.
      awk '/^\[ RUN      \]/ {n = 0; delete lines} {lines[n++] = $0}
           /^\[  FAILED  \].*ms\)$/ {for (j = 0; j < n; j++) print "  " lines[j]}' "$log"
    else
      tail -n 30 "$log" | sed 's/^/  /'  # ended before a test failed: a crash
    fi
  fi
done
echo "Shuffled runs took $((SECONDS - start)) s"
echo "shuffled: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
