#!/usr/bin/env bash
# Configures and builds the program and its tests in build/, with as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says (all processors when it is not set). Arguments go to the
# configuration: the bench scripts pass -DVERITON_BUILD_BENCHMARKS=ON to build the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
