#!/usr/bin/env bash
# Start-up of Cirquet against a bare Qt Widgets window (QApplication and one
# 963 x 763 QLabel), run by hand: builds both, starts them alternately under
# Xvfb N times (default 7), and prints the median time from launch to the
# first drawn window with the middle half of the starts around it, the
# ratio, and the resident memory 6 s after start.
# Other builds of Cirquet (an older one, say) are measured in the same runs
# when given, so that load that comes and goes weighs on all alike.
# Usage: bench/startup_time.sh [N] [OTHER_CIRQUET...]
set -euo pipefail
runs="${1:-7}"
# Named from wherever the script was started.
others=()
for other in "${@:2}"; do others+=("$(realpath "$other")"); done
cd "$(dirname "$0")/.."
display="${CIRQUET_BENCH_DISPLAY:-:97}"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
dpkg-query -W -f='${Status}' libxdamage-dev 2>/dev/null | grep -q "install ok installed" || need+=(libxdamage-dev)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
# The rest a Debian system has; a figure is never printed without them.
for tool in awk sort uptime; do
  command -v "$tool" >/dev/null || { echo "startup_time.sh needs $tool, which is not installed" >&2; exit 1; }
done

cmake --preset default >/dev/null
cmake --build --preset default --target cirquet bare_qt_window first_window_probe >/dev/null
build=build/default
probe="$build/bench/startup/first_window_probe"
bare="$build/bench/startup/bare_qt_window"
cirquet="$build/src/ui_qt/cirquet"

work="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
# Settings of their own, installed by a first start that is not counted.
export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
"$probe" 1 "$bare" >/dev/null
"$probe" 6 "$cirquet" >/dev/null
for other in "${others[@]}"; do "$probe" 6 "$other" >/dev/null; done

measure() {  # program -> appends "ms kb" to its file
  local figures
  if ! figures="$("$probe" 6 "$2" 2>"$work/probe.log")"; then
    echo "startup_time.sh: the probe failed to start $2:" >&2
    cat "$work/probe.log" >&2
    exit 1
  fi
  sed -E 's/first_window_ms=([0-9.]+) rss_kb=([0-9]+)/\1 \2/' <<<"$figures" >>"$work/$1"
}
for ((i = 1; i <= runs; i++)); do
  measure bare "$bare"
  measure cirquet "$cirquet"
  for ((o = 0; o < ${#others[@]}; o++)); do measure "other$o" "${others[$o]}"; done
  echo "run $i of $runs done" >&2
done

# Every start must have given its figures: a missing one would make the
# quantiles below of fewer starts than claimed.
for file in bare cirquet $(for ((o = 0; o < ${#others[@]}; o++)); do echo "other$o"; done); do
  measured=$(awk 'NF == 2 && $1 + 0 > 0 && $2 + 0 > 0' "$work/$file" | wc -l)
  if [ "$measured" -ne "$runs" ]; then
    echo "startup_time.sh: $measured of $runs starts of $file gave their figures" >&2
    exit 1
  fi
done

quantile() {  # file, column, fraction: linear between the nearest samples
  sort -n -k"$2" "$work/$1" | awk -v c="$2" -v q="$3" '{v[NR] = $c} END {
    p = 1 + (NR - 1) * q; i = int(p); f = p - i
    print (i < NR) ? v[i] + f * (v[i + 1] - v[i]) : v[i] }'
}
median() { quantile "$1" "$2" 0.5; }
# a / b with the given printf format.
divide() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { printf f, a / b }'; }
# The middle half of a program's starts in this run: how far apart its own
# starts lie, against which a difference of medians can be judged.
spread() { printf '%.1f-%.1f ms' "$(quantile "$1" 1 0.25)" "$(quantile "$1" 1 0.75)"; }
bare_ms=$(median bare 1)
cirquet_ms=$(median cirquet 1)
printf 'first drawn window, median of %d: bare Qt %s ms, Cirquet %s ms, ratio %s\n' \
  "$runs" "$bare_ms" "$cirquet_ms" "$(divide "$cirquet_ms" "$bare_ms" %.2f)"
printf 'middle half of the starts: bare Qt %s, Cirquet %s\n' "$(spread bare)" "$(spread cirquet)"
printf 'resident memory 6 s after start, median: bare Qt %s MB, Cirquet %s MB\n' \
  "$(divide "$(median bare 2)" 1024 %.1f)" "$(divide "$(median cirquet 2)" 1024 %.1f)"
for ((o = 0; o < ${#others[@]}; o++)); do
  other_ms=$(median "other$o" 1)
  printf '%s: %s ms (middle half %s), ratio %s, resident memory %s MB\n' "${others[$o]}" "$other_ms" \
    "$(spread "other$o")" "$(divide "$other_ms" "$bare_ms" %.2f)" "$(divide "$(median "other$o" 2)" 1024 %.1f)"
done
echo "load: $(uptime | sed 's/.*load average/load average/')"
