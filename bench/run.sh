#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt main window built here, both shown on a
# virtual X server; prints the median start-up times, the peak memory and the two ratios.
#   bench/run.sh [RUNS]   (at least 10 runs each; default 10)
# Both start from a drive of the benchmark's own (see bench/bench_env.sh), where the program
# finds the sample settings file and keeps its retake marker and results file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
[ "$runs" -ge 10 ] || { echo "at least 10 runs" >&2; exit 2; }
source "$here/bench/bench_env.sh"

"$here/scripts/build.sh" >/dev/null
cmake -S "$here/bench/bare" -B "$here/build/bench-bare" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build/bench-bare" >/dev/null

bench_drive "$here/sample/MERIDAX.CFG"
cd "$bench_mount"
bench_run "$here/scripts/on_virtual_x_server.sh" python3 "$here/bench/startup.py" "$here/build/app/zep" \
  "$here/build/bench-bare/bare_window" "$bench_test/MERIDAX.0AS" "$runs"
