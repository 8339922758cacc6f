#!/usr/bin/env bash
# The Windows batch command against the Linux one: for every fixture in tests/fixtures/*.txt,
# `--json --fecha-proceso 20240615` must give the same bytes and the same exit status.
# Usage: json_como_linux.sh LINUX_CLI WINDOWS_CLI [EMULATOR...]
set -uo pipefail
linux=$1
windows=$2
shift 2
cd "$(dirname "$0")/../.."  # relative names, the same on both sides
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT

pasaron=0
fallaron=0
for fixture in tests/fixtures/*.txt; do
  nombre=$(basename "$fixture" .txt)
  "$linux" --json --fecha-proceso 20240615 "$fixture" >"$salida/$nombre.linux" 2>&1
  estadoLinux=$?
  # The Windows side gets the name as Windows writes it.
  "$@" "$windows" --json --fecha-proceso 20240615 "${fixture//\//\\}" >"$salida/$nombre.windows" 2>&1
  estadoWindows=$?
  if [ "$estadoLinux" -eq "$estadoWindows" ] && cmp -s "$salida/$nombre.linux" "$salida/$nombre.windows"; then
    pasaron=$((pasaron + 1))
  else
    fallaron=$((fallaron + 1))
    echo "DISTINTO: $fixture (estado Linux $estadoLinux, Windows $estadoWindows)"
    diff <(od -c "$salida/$nombre.linux") <(od -c "$salida/$nombre.windows") | head -20
  fi
done
echo "$pasaron archivos iguales, $fallaron distintos"
[ "$pasaron" -gt 0 ] && [ "$fallaron" -eq 0 ]
