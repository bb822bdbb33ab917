#!/usr/bin/env bash
# Installs what is needed, builds the program and its settings tool (not the tests), puts the
# sample settings file into the TEST folder of the drive when that folder has none, and starts
# the program from the current folder's drive. Under sudo, what it makes (the build, the TEST
# folder and its settings file) belongs to the user who called sudo.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# The user the script works for, who gets what it makes: under sudo, the user who called sudo.
owner="$(id -u):$(id -g)"
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ]; then
  owner="$SUDO_UID:${SUDO_GID:-$SUDO_UID}"
fi
# Under sudo the build would stay root's, and the user's own later run could not write in build/.
# Whatever the script made there is given back, each file itself (a symbolic link is not
# followed): before the program starts, and by the trap when the script stops on an error. Run
# by a user, or by root without sudo, the build is the user's already.
give_back_build() {
  [ "$owner" = "$(id -u):$(id -g)" ] || [ ! -e "$here/build" ] || chown -R -P -h "$owner" "$here/build"
}
trap give_back_build EXIT
"$here/scripts/build.sh" --program

# The program keeps its files in the folder TEST at the root of the drive (the mount point of
# the file system) that holds the folder it starts from. A missing folder is made, where the user
# may not write at the root through sudo, and given to the user: under sudo to the user who
# called it. A folder that is there keeps its owner and rights, which the teacher may have set
# for the learners' accounts.
root="$(df --output=target . | tail -n 1)"
test_folder="${root%/}/TEST"
as_root=()
if [ "$(id -u)" -ne 0 ] && ! [ -w "$root" ] && ! [ -w "$test_folder" ]; then
  as_root=(sudo)
fi
# Gives a file or folder the script made to the user, when it is not the user's already.
give_to_user() {
  [ "$(stat -c %u:%g "$1")" = "$owner" ] || "${as_root[@]}" chown "$owner" "$1"
}
if [ ! -d "$test_folder" ]; then
  "${as_root[@]}" mkdir -p "$test_folder"
  give_to_user "$test_folder"
fi
if [ ! -e "$test_folder/MERIDAX.CFG" ]; then
  "${as_root[@]}" cp "$here/sample/MERIDAX.CFG" "$test_folder/MERIDAX.CFG"
  give_to_user "$test_folder/MERIDAX.CFG"
  echo "Put the sample settings file into $test_folder/MERIDAX.CFG"
fi
# A folder of root's that only root may write in keeps every other account from taking the test.
if [ "$(stat -c %u "$test_folder")" -eq 0 ] && [ $(( 0$(stat -c %a "$test_folder") & 022 )) -eq 0 ]; then
  echo "$test_folder belongs to root, and only root may write there: the learners' accounts" \
       "cannot take the test until you give it to them (docs/teachers.md says how)."
fi
# exec runs no EXIT trap: the build is given back here.
give_back_build
exec "$here/build/app/zep"
