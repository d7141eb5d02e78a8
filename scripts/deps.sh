#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tests, its tools and its fuzz targets need (clang 14 with
# its runtime libraries brings libFuzzer and the sanitizers). Runs apt-get as root, through sudo when
# started by another user. Skips the install when everything is present.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    clang libclang-rt-14-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    libgles-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    nlohmann-json3-dev libssl-dev libpng-dev libturbojpeg0-dev
    libgtest-dev libgmock-dev libbenchmark-dev openssl
    xvfb xauth
    desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
