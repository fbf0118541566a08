#!/usr/bin/env bash
# The licence document is the same bytes from the same source: made again
# with the same SOURCE_DATE_EPOCH, by processes with hash seeds of their own
# and in another time zone, it does not change, and a reader finds that
# date in it. Without SOURCE_DATE_EPOCH it is dated on the release date;
# a SOURCE_DATE_EPOCH that is no count of seconds is refused.
# Usage: eula_reproducible_test.sh EULA_MAKER FONT_DIR GPL LGPL DEJAVU_COPYRIGHT RELEASE_DATE
set -euo pipefail
maker="$1"
shift
inputs=("$@")
release="${inputs[4]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

write_document() {  # name, then the environment's entries
  local name="$1"
  shift
  env -u SOURCE_DATE_EPOCH -u QT_HASH_SEED XDG_RUNTIME_DIR="$work" "$@" \
    "$maker" "$work/$name.pdf" "${inputs[@]}" >"$work/$name.log" 2>&1
}
made() { write_document "$@" || { cat "$work/$1.log"; fail "the maker failed ($*)"; }; }
date_read() { pdfinfo -isodates "$work/$1.pdf" | sed -n 's/^CreationDate: *//p'; }

# Each process picks its own hash seed: four of them, side by side.
pids=()
for run in 1 2 3 4; do
  made "epoch$run" SOURCE_DATE_EPOCH=1700000000 TZ=UTC &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || exit 1; done
made epoch-india SOURCE_DATE_EPOCH=1700000000 TZ="<+0530>-5:30"
for other in epoch2 epoch3 epoch4 epoch-india; do
  cmp -s "$work/epoch1.pdf" "$work/$other.pdf" || fail "$other.pdf differs from epoch1.pdf: $(cmp "$work/epoch1.pdf" "$work/$other.pdf" || true)"
done
[ "$(date_read epoch1)" = 2023-11-14T22:13:20Z ] || fail "dated $(date_read epoch1), not SOURCE_DATE_EPOCH 1700000000"

made later SOURCE_DATE_EPOCH=1700086400
[ "$(date_read later)" = 2023-11-15T22:13:20Z ] || fail "dated $(date_read later), not SOURCE_DATE_EPOCH 1700086400"
# Only the date changed: every other byte, and so every offset, is the same.
[ "$(cmp -l "$work/epoch1.pdf" "$work/later.pdf" | wc -l)" -eq 1 ] || fail "a later date changed more than its day"

made release
[ "$(date_read release)" = "$(date -u -d "$release" +%Y-%m-%dT%H:%M:%SZ)" ] ||
  fail "dated $(date_read release) without SOURCE_DATE_EPOCH, not on the release date $release"

if write_document refused SOURCE_DATE_EPOCH=soon; then fail "SOURCE_DATE_EPOCH=soon was taken"; fi
grep -q "SOURCE_DATE_EPOCH" "$work/refused.log" || fail "the refusal does not name SOURCE_DATE_EPOCH: $(cat "$work/refused.log")"
echo "passed"
