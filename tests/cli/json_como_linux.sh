#!/usr/bin/env bash
# The Windows batch command against the Linux one: for every fixture in tests/fixtures/*.txt,
# `--json --fecha-proceso 20240615` and `--csv --fecha-proceso 20240615` must give the same bytes
# and the same exit status (CSV's CR LF line ends included: Windows must not add a CR of its own).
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
  for formato in json csv; do
    nombre=$(basename "$fixture" .txt).$formato
    "$linux" --$formato --fecha-proceso 20240615 "$fixture" >"$salida/$nombre.linux" 2>&1
    estadoLinux=$?
    # The Windows side gets the name as Windows writes it.
    "$@" "$windows" --$formato --fecha-proceso 20240615 "${fixture//\//\\}" >"$salida/$nombre.windows" 2>&1
    estadoWindows=$?
    if [ "$estadoLinux" -eq "$estadoWindows" ] && cmp -s "$salida/$nombre.linux" "$salida/$nombre.windows"; then
      pasaron=$((pasaron + 1))
    else
      fallaron=$((fallaron + 1))
      echo "DISTINTO: $fixture --$formato (estado Linux $estadoLinux, Windows $estadoWindows)"
      diff <(od -c "$salida/$nombre.linux") <(od -c "$salida/$nombre.windows") | head -20
    fi
  done
done
echo "$pasaron salidas iguales, $fallaron distintas"
[ "$pasaron" -gt 0 ] && [ "$fallaron" -eq 0 ]
