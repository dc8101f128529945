#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build with. Safe to run again.
#   bash scripts/setup.sh                 the native build's packages
#   bash scripts/setup.sh --arch arm64    also Debian's cross compilers, its libraries of that
#                                         architecture (arm64 or armhf) and qemu-user to run the
#                                         cross-built tests
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  openjdk-17-jdk-headless default-jdk-headless
  xvfb xauth appstream lintian
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

cross=""
if [ "${1:-}" = "--arch" ]; then
  cross="${2:-}"
  case "$cross" in
  arm64 | armhf) ;;
  *)
    echo "setup.sh: --arch is arm64 or armhf" >&2
    exit 2
    ;;
  esac
  # The libraries of the other architecture install beside the native ones (multiarch).
  # SDL2_mixer's FluidSynth needs a JACK library of both architectures: jackd2's is
  # multiarch, the older jack's is not.
  packages+=(crossbuild-essential-$cross qemu-user libjack-jackd2-dev)
  for p in libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev libgtest-dev \
    libgmock-dev libjack-jackd2-dev libegl-mesa0 libgl1-mesa-dri; do
    packages+=("$p:$cross")
  done
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
if [ -n "$cross" ] && ! dpkg --print-foreign-architectures | grep -qx "$cross"; then
  $sudo dpkg --add-architecture "$cross"
fi
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
