#!/usr/bin/env bash
# Builds Cirquet with its tests and runs all of them.
# With "sanitize" it builds and runs them under AddressSanitizer and
# UndefinedBehaviorSanitizer instead; with "clang" it builds them with clang
# (installing it when missing) instead of GCC.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
extra=()
[ "$preset" != clang ] || extra+=(clang)
./scripts/install-deps.sh "${extra[@]}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
