#!/usr/bin/env bash
# Builds the program alone, as a packager does: no tests and no benchmarks,
# so neither GoogleTest nor Google Benchmark is looked for.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIRQUET_BUILD_TESTS=OFF >/dev/null
cmake --build build/program
test -x build/program/src/ui_qt/cirquet
echo "program without tests: built"
