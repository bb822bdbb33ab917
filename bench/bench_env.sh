# shellcheck shell=bash
# What a benchmark runs in, sourced by the bench scripts: a drive of its own for the program to
# start from, a process group for the benchmark, and the cleanup of both. The program keeps
# its files in the TEST folder of the drive it starts from, and a classroom's TEST folder holds a
# learner's results and retake marker, so a benchmark never starts it from any other drive.
#
#   bench_drive SETTINGS_FILE  makes a small ext4 image, mounts it through a loop device (as
#                              root, or with sudo for mount and umount) and puts SETTINGS_FILE into
#                              its TEST folder; sets bench_mount (the mount point) and bench_test
#                              (its TEST folder). A loop device is not removable media, so the
#                              program takes the drive for a fixed disk and starts as it does from
#                              a school PC's own disk.
#   bench_run COMMAND...       runs COMMAND in a process group of its own and waits for it. The
#                              scripts that show a window run it through
#                              scripts/on_virtual_x_server.sh, on an X server of its own.
#
# bench_tmp is a temporary folder of the benchmark's own. On exit, and on INT, TERM and HUP, the
# cleanup ends the process group of bench_run (the X server with it), unmounts the drive (lazily when
# it is still busy) and removes bench_tmp with the image in it. It touches nothing else.

bench_tmp="$(mktemp -d "${TMPDIR:-/tmp}/veriton-bench.XXXXXX")"
bench_mount=""
bench_test=""
bench_job=""
bench_as_root=()

bench_fail() {
  echo "$*" >&2
  exit 1
}

bench_end_job() {
  [ -n "$bench_job" ] || return 0
  kill -TERM -- "-$bench_job" 2>/dev/null || true
  local _
  for _ in $(seq 50); do
    kill -0 -- "-$bench_job" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$bench_job" 2>/dev/null || true
  wait "$bench_job" 2>/dev/null || true
  bench_job=""
}

bench_cleanup() {
  trap '' INT TERM HUP
  cd /
  bench_end_job
  if [ -n "$bench_mount" ] && mountpoint -q "$bench_mount"; then
    "${bench_as_root[@]}" umount "$bench_mount" 2>/dev/null \
      || "${bench_as_root[@]}" umount -l "$bench_mount" \
      || true
  fi
  if [ -n "$bench_mount" ] && mountpoint -q "$bench_mount"; then
    echo "The benchmark's drive $bench_mount could not be unmounted; $bench_tmp is left." >&2
  else
    rm -rf --one-file-system -- "$bench_tmp"
  fi
}

trap bench_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

bench_drive() {
  local image="$bench_tmp/drive.img" mkfs
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -v; then
      bench_fail "The benchmark mounts a drive of its own for the program; run it as root or with sudo rights."
    fi
    bench_as_root=(sudo)
  fi
  mkfs="$(PATH="$PATH:/usr/sbin:/sbin" command -v mkfs.ext4)" \
    || bench_fail "mkfs.ext4 is missing (Debian package e2fsprogs)."
  truncate -s 16M "$image"
  "$mkfs" -q -F -E "root_owner=$(id -u):$(id -g)" "$image" \
    || bench_fail "Could not make the benchmark's drive image $image."
  bench_mount="$bench_tmp/drive"
  bench_test="$bench_mount/TEST"
  mkdir "$bench_mount"
  "${bench_as_root[@]}" mount -t ext4 -o loop,nosuid,nodev "$image" "$bench_mount" \
    || bench_fail "Could not loop-mount the benchmark's drive image (no loop devices here?)."
  mkdir "$bench_test"
  cp "$1" "$bench_test/"
}

bench_run() {
  # setsid makes the command the leader of a new process group (and session), so that the
  # cleanup ends it together with the programs it starts; the terminal's Ctrl-C reaches the
  # script, whose cleanup does that.
  setsid "$@" &
  bench_job=$!
  local status=0
  wait "$bench_job" || status=$?
  bench_job=""
  return "$status"
}
