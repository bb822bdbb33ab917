#!/usr/bin/env bash
# Installs what is needed, builds, puts the sample settings file into the TEST folder of the
# drive when that folder has none, and starts the program from the current folder's drive.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"

# The program keeps its files in the folder TEST at the root of the drive (the mount point of
# the file system) that holds the current folder.
root="$(df --output=target . | tail -n 1)"
folder="${root%/}/TEST"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ] && ! [ -w "${root}" ] && ! [ -w "$folder" ]; then
  sudo_cmd=(sudo)
fi
if [ ! -d "$folder" ]; then
  "${sudo_cmd[@]}" mkdir -p "$folder"
  [ ${#sudo_cmd[@]} -eq 0 ] || sudo chown "$(id -u):$(id -g)" "$folder"
fi
if [ ! -e "$folder/MERIDAX.CFG" ]; then
  "${sudo_cmd[@]}" cp "$here/sample/MERIDAX.CFG" "$folder/MERIDAX.CFG"
  echo "Put the sample settings file into $folder/MERIDAX.CFG"
fi
exec "$here/build/app/zep"
