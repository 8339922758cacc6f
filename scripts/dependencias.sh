#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, when any is missing. Run as root.
# Usage: scripts/dependencias.sh [build|test|windows|all]
set -euo pipefail

build=(cmake ninja-build g++ pkg-config zlib1g-dev qt6-base-dev qt6-translations-l10n fonts-liberation libcli11-dev nlohmann-json3-dev)
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev zip unzip libarchive-tools python3 xvfb xauth time
  clang-16 libclang-rt-16-dev clang-format-14 chromium xdotool)
# The Windows build (cross compiler, zlib for it, Wine to run it, NSIS for its installer) and what
# it takes from Linux packages: the build tools, header-only libraries and GoogleTest's sources.
windows=(g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64 nsis cmake ninja-build libcli11-dev nlohmann-json3-dev googletest)

case "${1:-all}" in
  build) wanted=("${build[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  test | all) wanted=("${build[@]}" "${test[@]}" "${windows[@]}") ;;
  *) echo "uso: $0 [build|test|windows|all]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltan paquetes: ${missing[*]}. Ejecute este script como root." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 update
apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
