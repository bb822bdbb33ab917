#!/usr/bin/env bash
# Installs the Debian packages that the program, its tests and its benchmarks need to build
# and run. scripts/build.sh calls it first, and every script that builds or starts something
# goes through scripts/build.sh.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n   # Qt's own Bulgarian button texts
  fonts-liberation        # a metric-compatible "Times New Roman"
  xvfb xauth              # a virtual screen for the window tests and the benchmarks
  libsm-dev libice-dev pkg-config  # the session-end test's own session manager (XSMP)
  x11-utils               # xwininfo: the start-up benchmark waits for the window with it
  python3                 # runs the start-up benchmark
  e2fsprogs mount         # the benchmarks' drive of their own: an ext4 image, loop-mounted
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}. Run $0 as root (sudo is not installed)." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
