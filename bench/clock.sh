#!/usr/bin/env bash
# Clock benchmark: the test clock's drift against wall time and the delay that the burst of a
# penalty hold adds to its tick, with the program's real window on a virtual X server.
#   bench/clock.sh [SECONDS] [RUNS]   (drift over SECONDS, default 600; burst RUNS, default 10)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
runs="${2:-10}"

"$here/scripts/build.sh" -DVERITON_BUILD_BENCHMARKS=ON >/dev/null

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY="$display" "$here/build/bench/clock/clock_bench" "$seconds" "$runs"
