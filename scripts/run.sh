#!/usr/bin/env bash
# Installs what is needed, builds the program and its settings tool (not the tests), puts the
# sample settings file into the TEST folder of the drive when that folder has none, and starts
# the program from the current folder's drive.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh" --program

# The program keeps its files in the folder TEST at the root of the drive (the mount point of
# the file system) that holds the folder it starts from. The folder is made, owned by the user,
# when it is missing; where the user may not write at the root, through sudo.
root="$(df --output=target . | tail -n 1)"
test_folder="${root%/}/TEST"
as_root=()
if [ "$(id -u)" -ne 0 ] && ! [ -w "$root" ] && ! [ -w "$test_folder" ]; then
  as_root=(sudo)
fi
if [ ! -d "$test_folder" ]; then
  "${as_root[@]}" mkdir -p "$test_folder"
  [ ${#as_root[@]} -eq 0 ] || sudo chown "$(id -u):$(id -g)" "$test_folder"
fi
if [ ! -e "$test_folder/MERIDAX.CFG" ]; then
  "${as_root[@]}" cp "$here/sample/MERIDAX.CFG" "$test_folder/MERIDAX.CFG"
  echo "Put the sample settings file into $test_folder/MERIDAX.CFG"
fi
exec "$here/build/app/zep"
