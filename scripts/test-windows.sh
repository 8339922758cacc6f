#!/usr/bin/env bash
# Builds the core, the batch command and the core's tests for Windows with MinGW-w64, runs the
# tests under Wine and compares the Windows batch command's JSON output on every fixture with the
# Linux build's, byte for byte.
# Usage: scripts/test-windows.sh [LINUX_BUILD]   (default build-test, which scripts/test.sh makes)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh windows
inicio=$SECONDS

linux=$(realpath "${1:-build-test}")
if [ ! -x "$linux/src/cli/analizador-cli" ]; then
  echo "Falta $linux/src/cli/analizador-cli: compile antes la versión de Linux (scripts/test.sh)." >&2
  exit 1
fi

build=build-win
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DANALIZADOR_WERROR=ON -DANALIZADOR_UI=OFF -DANALIZADOR_BENCH=OFF \
  -DANALIZADOR_CLI_LINUX="$linux/src/cli/analizador-cli"
cmake --build "$build" -j 2

# Wine with a prefix of its own in the build folder, no display and no messages; the .NET and
# HTML engines, which it would offer to download, are not wanted.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="${HOME:-$PWD/$build}"
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparando Wine en $WINEPREFIX"
  /usr/lib/wine/wine64 wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
fi
# One Wine server for all the runs (after the one that may still be going, which saves the new
# prefix as it ends), ended when this script ends.
/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine's own background services start with the first program and live as long as the server.
# Started here, away from ctest's pipes, they cannot keep a test's output open after it ends.
/usr/lib/wine/wine64 cmd.exe /c exit </dev/null >/dev/null 2>&1

estado=0
ctest --test-dir "$build" --output-on-failure -j 2 --timeout 300 || estado=$?
echo "Paso de Windows: $((SECONDS - inicio)) s"
exit "$estado"
