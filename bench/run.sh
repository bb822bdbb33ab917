#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt main window built here, both shown on a
# virtual X server; prints the median start-up times, the peak memory and the two ratios.
#   bench/run.sh [RUNS]   (at least 10 runs each; default 10)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
[ "$runs" -ge 10 ] || { echo "at least 10 runs" >&2; exit 2; }

"$here/scripts/build.sh" >/dev/null
cmake -S "$here/bench/bare" -B "$here/build/bench-bare" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build/bench-bare" >/dev/null

# The program needs its settings file in the TEST folder of the drive it starts from; a sample
# one put there for the benchmark, and the folder when the benchmark made it, are taken away
# again at the end.
source "$here/scripts/test_folder.sh"
prepare_test_folder "$here" "$here/sample/MERIDAX.CFG"
xvfb=""
trap '[ -z "$xvfb" ] || kill $xvfb 2>/dev/null; restore_test_folder' EXIT
if [ -e "$test_folder/MERIDAX.0AS" ] && [ ! -s "$test_folder/MERIDAX.0AS" ]; then
  echo "A run of the test is in progress (zero-length $test_folder/MERIDAX.0AS); not benchmarking." >&2
  exit 1
fi

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
cd "$here"
DISPLAY="$display" python3 "$here/bench/startup.py" "$here/build/app/zep" \
  "$here/build/bench-bare/bare_window" "$test_folder/MERIDAX.0AS" "$runs"
