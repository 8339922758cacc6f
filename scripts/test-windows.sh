#!/usr/bin/env bash
# Builds the core, the batch command, the window (analizador.exe, on Windows' own controls) and
# their tests for Windows with MinGW-w64, runs the tests under Wine and compares the Windows batch
# command's JSON output on every fixture with the Linux build's, byte for byte. The window tests
# (label "ventana") run on a virtual display (xvfb-run); the others without any.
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
cmake --preset mingw -DANALIZADOR_CLI_LINUX="$linux/src/cli/analizador-cli"
cmake --build --preset mingw

# Wine with a prefix of its own in the build folder, no display and no messages; the .NET and
# HTML engines, which it would offer to download, are not wanted.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="${HOME:-$PWD/$build}"
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparando Wine en $WINEPREFIX"
  /usr/lib/wine/wine64 wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
fi
# Windows that Wine does not hand to a window manager: a virtual display has none, and Wine would
# wait for one every time a window is hidden or closed.
if [ ! -f "$WINEPREFIX/.sin-gestor-de-ventanas" ]; then
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  touch "$WINEPREFIX/.sin-gestor-de-ventanas"
fi

# One Wine server for all the runs of a display (after the one that may still be going, which
# saves the prefix as it ends). Wine's own background services start with the first program and
# live as long as the server; started here, away from ctest's pipes, they cannot keep a test's
# output open after it ends.
servidor='/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 cmd.exe /c exit </dev/null >/dev/null 2>&1'
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

estado=0
eval "$servidor"
ctest --test-dir "$build" --output-on-failure -j 2 --timeout 300 -LE ventana || estado=$?
/usr/lib/wine/wineserver -k 2>/dev/null || true

# The window tests, with a server of their own on a virtual display.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$servidor"'
  ctest --test-dir "$0" --output-on-failure -j 2 --timeout 300 -L ventana; r=$?
  /usr/lib/wine/wineserver -k 2>/dev/null
  exit $r' "$build" || estado=$?
echo "Paso de Windows: $((SECONDS - inicio)) s"
exit "$estado"
