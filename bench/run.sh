#!/usr/bin/env bash
# Start-up benchmark: the program against a bare Qt main window built here, both shown on a
# virtual X server; prints the median start-up times, the peak memory and the two ratios.
#   bench/run.sh [RUNS]   (at least 10 runs each; default 10)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
[ "$runs" -ge 10 ] || { echo "at least 10 runs" >&2; exit 2; }

"$here/scripts/install-deps.sh"
command -v xwininfo >/dev/null || { sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo);
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq x11-utils >/dev/null; }
"$here/scripts/build.sh" >/dev/null
cmake -S "$here/bench/bare" -B "$here/build/bench-bare" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build/bench-bare" >/dev/null

# The program needs its settings file in the TEST folder of the drive it starts from.
root="$(df --output=target "$here" | tail -n 1)"
folder="${root%/}/TEST"
mkdir -p "$folder"
placed=""
if [ ! -e "$folder/MERIDAX.CFG" ]; then
  cp "$here/sample/MERIDAX.CFG" "$folder/MERIDAX.CFG"
  placed=yes
fi
if [ -e "$folder/MERIDAX.0AS" ] && [ ! -s "$folder/MERIDAX.0AS" ]; then
  echo "A run of the test is in progress (zero-length $folder/MERIDAX.0AS); not benchmarking." >&2
  exit 1
fi

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -z "$placed" ] || rm -f "$folder/MERIDAX.CFG"' EXIT
sleep 1
cd "$here"
DISPLAY="$display" python3 "$here/bench/startup.py" "$here/build/app/zep" \
  "$here/build/bench-bare/bare_window" "$folder/MERIDAX.0AS" "$runs"
