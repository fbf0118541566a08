#!/usr/bin/env bash
# Builds the program alone, as a packager does: no tests and no benchmarks,
# so neither GoogleTest nor Google Benchmark is looked for.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIRQUET_BUILD_TESTS=OFF >/dev/null
cmake --build build/program
test -x build/program/src/ui_qt/cirquet
# The test libraries are installed here; the program must not have asked.
if grep -qE '^(GTest|benchmark)_DIR:' build/program/CMakeCache.txt; then
  echo "the program alone looked for GoogleTest or Google Benchmark" >&2
  exit 1
fi
echo "program without tests: built"
