#!/usr/bin/env bash
# Installs what building, running and testing Zentrio needs on Debian 12. Quick when all is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format-14 libclang-rt-14-dev pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  libz-mingw-w64-dev zlib1g-dev libstb-dev libssl-dev openssl
  wine wine32:i386 wine64 xvfb xauth x11-utils gettext zip unzip
  python3 python3-tk wrk curl
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# wine32 is an i386 package.
dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
