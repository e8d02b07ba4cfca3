#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds the
# game, its tools and Res/. Sourced by play.sh and test.sh.
set -euo pipefail

KV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KV_BUILD="${KV_BUILD:-$KV_ROOT/build}"
KV_JOBS="${KV_JOBS:-$(nproc 2>/dev/null || echo 2)}"

KV_PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libfontconfig-dev libpng-dev libimgui-dev xdg-utils
  libcairo2-dev libpango1.0-dev
  nlohmann-json3-dev
  fonts-wqy-zenhei fonts-arphic-ukai fonts-dejavu-core
)
KV_TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick
  clang libclang-rt-dev)  # the fuzz targets: clang's libFuzzer and sanitizers

kv_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "kelvarin: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "kelvarin: these Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# kv_build BUILD_DIR [cmake options...]
kv_build() {
  local dir="$1"; shift
  cmake -S "$KV_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="${KV_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
  cmake --build "$dir" -j "$KV_JOBS"
}
