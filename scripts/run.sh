#!/usr/bin/env bash
# Installs what is needed, builds the program and its settings tool (not the tests), puts the
# sample settings file into the TEST folder of the drive when that folder has none, and starts
# the program from the current folder's drive.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh" --program

source "$here/scripts/test_folder.sh"
prepare_test_folder . "$here/sample/MERIDAX.CFG"
[ -z "$placed_settings" ] || echo "Put the sample settings file into $test_folder/MERIDAX.CFG"
exec "$here/build/app/zep"
