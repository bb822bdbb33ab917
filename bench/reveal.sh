#!/usr/bin/env bash
# Reveal benchmark: the duration of tile-by-tile reveals against the same timer intervals with
# no work (same run), against the nominal 5.2 s, and the slowest tile.
#   bench/reveal.sh [ROUNDS]   (default 5)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-5}"

"$here/scripts/build.sh" -DVERITON_BUILD_BENCHMARKS=ON >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$here/build/bench/reveal/reveal_bench" "$rounds"
