#!/usr/bin/env bash
# Configures and builds the program, its tests and its benchmarks in build/, with as many jobs
# as CMAKE_BUILD_PARALLEL_LEVEL says (all processors when it is not set).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
