#!/usr/bin/env bash
# Runs scripts/run.sh (its path is the first argument) as root, as sudo would and without sudo,
# in a stand-in checkout: its build.sh makes a small build/ (a stand-in program that writes the
# user it runs as and the folder it started in, a cache file, a link to a file outside) and may
# fail afterwards. Each case runs from a folder on a tmpfs of its own, so that TEST is made at the
# root of that drive, and checks who owns what run.sh made or found there and in build/.
# Exits 77 (skipped) when it cannot run: not root, or no tmpfs can be mounted.
set -uo pipefail

run_sh="$(realpath "$1")"
if [ "$(id -u)" -ne 0 ]; then
  echo "run_sh: skipped: mounting a drive and giving files away needs root"
  exit 77
fi

umask 022
work="$(mktemp -d "${TMPDIR:-/tmp}/run_sh.XXXXXX")"
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount "$m"; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Writes the stand-in checkout into $1; the build fails after making its files when $2 is "fails".
# Its build/ links to the file $outside.
make_checkout() {
  mkdir -p "$1/scripts" "$1/sample"
  cp "$run_sh" "$1/scripts/run.sh"
  echo "sample settings" > "$1/sample/MERIDAX.CFG"
  cat > "$1/scripts/build.sh" <<BUILD
#!/usr/bin/env bash
set -eu
cd "\$(dirname "\$0")/.."
mkdir -p build/app
echo "CMAKE_BUILD_TYPE:STRING=Release" > build/CMakeCache.txt
ln -s "$outside" build/outside
cat > build/app/zep <<'ZEP'
#!/usr/bin/env bash
echo "\$(id -u) \$(pwd -P)" > "\$(dirname "\$0")/../../started"
ZEP
chmod +x build/app/zep
[ "$2" != fails ] || { echo "stand-in build failed" >&2; exit 1; }
BUILD
  chmod +x "$1/scripts/run.sh" "$1/scripts/build.sh"
}

failed=0
fail() {
  echo "run_sh: $name: $*"
  failed=1
}

# name: the case; sudo_uid, sudo_gid: SUDO_UID and SUDO_GID ("-": not set); build: works or
# fails; before: the TEST folder that is there before the run, owner:group:mode ("-": none), with
# a settings file of its own of the same owner; status: run.sh's exit status (0 or fails); after:
# TEST and its settings file after the run ("-": no TEST); built: the owner of every file under
# build/ after the run; warns: whether run.sh says that TEST belongs to root alone.
#  name          sudo_uid sudo_gid build  before          status after           built     warns
cases=(
  "sudo          4321     4321     works  -               0      4321:4321:755    4321:4321 no"
  "sudo_no_gid   4321     -        works  -               0      4321:4321:755    4321:4321 no"
  "build_fails   4321     4321     fails  -               fails  -                4321:4321 no"
  "root          -        -        works  -               0      0:0:755          0:0       yes"
  "test_there    4321     4321     works  1234:1234:2775  0      1234:1234:2775   4321:4321 no"
  "root_open     -        -        works  0:0:1777        0      0:0:1777         0:0       no"
)

for row in "${cases[@]}"; do
  read -r name sudo_uid sudo_gid build before status after built warns <<<"$row"
  drive="$work/$name"
  mkdir "$drive"
  if ! mount -t tmpfs -o size=4m none "$drive"; then
    echo "run_sh: skipped: a tmpfs cannot be mounted here"
    exit 77
  fi
  mounted+=("$drive")
  checkout="$drive/checkout"
  start="$drive/classes/7a"
  # A file of root's outside the checkout: giving build/ back must not follow the link to it.
  outside="$work/$name.outside"
  echo "not the build's" > "$outside"
  make_checkout "$checkout" "$build"
  mkdir -p "$start"
  if [ "$before" != - ]; then
    mkdir "$drive/TEST"
    echo "own settings" > "$drive/TEST/MERIDAX.CFG"
    chown "${before%:*}" "$drive/TEST" "$drive/TEST/MERIDAX.CFG"
    chmod "${before##*:}" "$drive/TEST"
  fi

  env_args=(-u SUDO_UID -u SUDO_GID)
  [ "$sudo_uid" = - ] || env_args+=("SUDO_UID=$sudo_uid")
  [ "$sudo_gid" = - ] || env_args+=("SUDO_GID=$sudo_gid")
  output="$work/$name.out"
  (cd "$start" && env "${env_args[@]}" "$checkout/scripts/run.sh") >"$output" 2>&1
  code=$?
  failed_before=$failed

  if [ "$status" = 0 ]; then
    [ "$code" -eq 0 ] || fail "run.sh exited with $code"
    recorded="$(cat "$checkout/started" 2>/dev/null)"
    [ "$recorded" = "0 $(cd "$start" && pwd -P)" ] ||
      fail "the program was not started as root in $start (it wrote: '$recorded')"
  else
    [ "$code" -ne 0 ] || fail "run.sh exited with 0 after a failed build"
    [ ! -e "$checkout/started" ] || fail "the program was started after a failed build"
  fi

  if [ "$after" = - ]; then
    [ ! -e "$drive/TEST" ] || fail "TEST was made after a failed build"
  else
    got="$(stat -c %u:%g:%a "$drive/TEST" 2>&1)"
    [ "$got" = "$after" ] || fail "TEST is $got, expected $after"
    got="$(stat -c %u:%g "$drive/TEST/MERIDAX.CFG" 2>&1)"
    [ "$got" = "${after%:*}" ] || fail "TEST/MERIDAX.CFG belongs to $got, expected ${after%:*}"
    if [ "$before" = - ]; then
      cmp -s "$checkout/sample/MERIDAX.CFG" "$drive/TEST/MERIDAX.CFG" ||
        fail "TEST/MERIDAX.CFG is not the sample settings file"
    else
      [ "$(cat "$drive/TEST/MERIDAX.CFG")" = "own settings" ] ||
        fail "the settings file that was in TEST was replaced"
    fi
  fi

  owners="$(find "$checkout/build" -printf '%U:%G\n' | sort -u | tr '\n' ' ')"
  [ "$owners" = "$built " ] || fail "the files under build/ belong to ${owners% }, expected $built"
  [ "$(stat -c %u:%g "$outside")" = 0:0 ] ||
    fail "giving build/ back followed its link to $outside"

  if grep -q "belongs to root" "$output"; then said=yes; else said=no; fi
  [ "$said" = "$warns" ] || fail "the warning that TEST belongs to root: expected $warns, got $said"

  if [ "$failed" -ne "$failed_before" ]; then
    echo "run_sh: $name: run.sh said:"
    sed 's/^/    /' "$output"
  fi
done
exit "$failed"
