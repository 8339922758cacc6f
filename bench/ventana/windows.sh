#!/usr/bin/env bash
# Times the Windows window's run under Wine, on a virtual display, against analizador-cli.exe
# --json under the same Wine, on the generated results file of bench/compara.sh (~200 MB), and
# prints the longest time between two pumps of the window's messages.
# Targets: ratio <= 1.3, longest gap <= 100 ms.
# Usage: bench/ventana/windows.sh [MEGABYTES]   (after scripts/test-windows.sh, which makes build-win)
set -euo pipefail
cd "$(dirname "$0")/../.."
mb=${1:-200}
scripts/dependencias.sh windows
build=build-win
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DANALIZADOR_UI=ON -DANALIZADOR_BENCH=ON >/dev/null
cmake --build "$build" -j 2 --target ventana_bench_win32 genera-resultados >/dev/null

export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/.sin-gestor-de-ventanas" ] || { echo "Ejecute antes scripts/test-windows.sh" >&2; exit 1; }
mkdir -p bench/data
file=bench/data/resultados-${mb}mb.txt
[ -f "$file" ] || /usr/lib/wine/wine64 "$build/bench/genera-resultados.exe" "$file" "$mb"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  /usr/lib/wine/wineserver -w
  /usr/lib/wine/wine64 "$0/bench/ventana/ventana_bench_win32.exe" "$1" | sed "s/^/  /"
  /usr/lib/wine/wineserver -k 2>/dev/null || true' "$build" "$file"
