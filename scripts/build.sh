#!/usr/bin/env bash
# Installs the Debian packages that are missing (scripts/install-deps.sh), then configures and
# builds the program and its tests in build/; with --sanitize, the tests alone
# in build-asan/ instead, built with AddressSanitizer and UndefinedBehaviorSanitizer (see
# VERITON_SANITIZE in CMakeLists.txt). CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs
# (all processors when it is not set). Other arguments go to the configuration of build/: the
# bench scripts pass -DVERITON_BUILD_BENCHMARKS=ON to build the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${1:-}" = "--sanitize" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERITON_SANITIZE=ON >/dev/null
  cmake --build build-asan --target veriton_tests -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
fi
