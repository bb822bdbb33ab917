#!/usr/bin/env bash
# Installs the Debian packages that are missing (scripts/install-deps.sh), then configures and
# builds in build/:
#   scripts/build.sh [CMAKE ARGUMENTS]            everything: the program, its tools and tests
#   scripts/build.sh --program [CMAKE ARGUMENTS]  only the program (build/app/zep) and the tool
#                                                 that makes settings files (build/tools/make_settings)
#   scripts/build.sh --sanitize                   the tests alone in build-asan/, built with
#                                                 AddressSanitizer and UndefinedBehaviorSanitizer
#                                                 (see VERITON_SANITIZE in CMakeLists.txt)
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs (all processors when it is not set). The
# CMake arguments go to the configuration of build/: the bench scripts pass
# -DVERITON_BUILD_BENCHMARKS=ON to build the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ "${1:-}" = "--sanitize" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERITON_SANITIZE=ON >/dev/null
  cmake --build build-asan --target veriton_tests -j"$jobs"
  exit 0
fi
targets=()
if [ "${1:-}" = "--program" ]; then
  shift
  targets=(--target zep make_settings)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build "${targets[@]}" -j"$jobs"
