# The program keeps its files in the folder TEST at the root of the drive (the mount point of
# the file system) that holds the folder it starts from. Sourced by the scripts that start it.
#
#   prepare_test_folder START_FOLDER SAMPLE_SETTINGS_FILE
#
# sets test_folder to that TEST folder, creating it (owned by the user) when it is missing
# (made_folder is then "yes"), and puts the sample settings file into it when it holds none
# (placed_settings is then "yes"). restore_test_folder takes away what it put there, with the
# same rights.
prepare_test_folder() {
  local root
  root="$(df --output=target "$1" | tail -n 1)"
  test_folder="${root%/}/TEST"
  placed_settings=""
  made_folder=""
  test_folder_sudo=()
  if [ "$(id -u)" -ne 0 ] && ! [ -w "$root" ] && ! [ -w "$test_folder" ]; then
    test_folder_sudo=(sudo)
  fi
  if [ ! -d "$test_folder" ]; then
    "${test_folder_sudo[@]}" mkdir -p "$test_folder"
    [ ${#test_folder_sudo[@]} -eq 0 ] || sudo chown "$(id -u):$(id -g)" "$test_folder"
    made_folder=yes
  fi
  if [ ! -e "$test_folder/MERIDAX.CFG" ]; then
    "${test_folder_sudo[@]}" cp "$2" "$test_folder/MERIDAX.CFG"
    placed_settings=yes
  fi
}

restore_test_folder() {
  [ -z "$placed_settings" ] || "${test_folder_sudo[@]}" rm -f "$test_folder/MERIDAX.CFG"
  [ -z "$made_folder" ] || "${test_folder_sudo[@]}" rmdir "$test_folder" || true
}
