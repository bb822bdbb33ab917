#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then builds the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs every test
# there too (--no-sanitizers leaves that second run out). Fails when either run fails. The
# benchmarks are built (not run) with the first build, so that a change that breaks one fails
# here and not only when someone measures.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
scripts/build.sh -DVERITON_BUILD_BENCHMARKS=ON
ctest --test-dir build --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" || status=1
echo "Build and tests: ${SECONDS} s"
if [ "${1:-}" != "--no-sanitizers" ]; then
  start=${SECONDS}
  scripts/build.sh --sanitize
  ctest --test-dir build-asan --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" || status=1
  echo "Sanitizer build and tests: $((SECONDS - start)) s"
fi
exit ${status}
