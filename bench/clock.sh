#!/usr/bin/env bash
# Clock benchmark: the test clock's drift against wall time and the delay that the burst of a
# penalty hold adds to its tick, with the program's real window on a virtual X server.
#   bench/clock.sh [SECONDS] [RUNS]   (drift over SECONDS, default 600; burst RUNS, default 10)
# The program's logic keeps its files on the tests' fake drive, a temporary folder that is put
# into the benchmark's own (see bench/bench_env.sh) and goes with it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
runs="${2:-10}"
source "$here/bench/bench_env.sh"

"$here/scripts/build.sh" -DVERITON_BUILD_BENCHMARKS=ON >/dev/null

cd "$bench_tmp"
bench_run env TMPDIR="$bench_tmp" "$here/scripts/on_virtual_x_server.sh" \
  "$here/build/bench/clock/clock_bench" "$seconds" "$runs"
