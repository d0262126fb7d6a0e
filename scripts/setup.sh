#!/usr/bin/env bash
# Installs what the builds need on a fresh Debian machine (no-op when all is present).
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for pkg in cmake g++ make googletest libgtest-dev libbenchmark-dev libpng-dev libfreetype-dev \
           clang libclang-rt-14-dev \
           fonts-dejavu-core pkg-config g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 \
           libsdl2-dev xvfb xdotool imagemagick; do
  have "$pkg" || need+=("$pkg")
done
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  need+=("wine32:i386")
elif ! have "wine32:i386"; then
  need+=("wine32:i386")
fi

if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
