#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (as many at once as CTEST_PARALLEL_LEVEL
# says, all processors when it is not set).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
