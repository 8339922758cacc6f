#!/usr/bin/env bash
# Times the batch command against plain tools on a generated ~200 MB results file, side by side
# in one run (best of several runs each, after a warm-up so that the file is in the page cache):
#   analizador-cli --json FILE  vs  wc -l FILE          (target ratio <= 3)
#   analizador-cli --csv FILE   vs  analizador-cli --json FILE  (target ratio <= 1.2)
#   analizador-cli --json ZIP   vs  unzip -p ZIP        (target ratio <= 1.3)
#   the window's run, offscreen vs  analizador-cli --json FILE  (target ratio <= 1.15)
# Usage: bench/compara.sh [MEGABYTES]
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-200}
scripts/dependencias.sh all
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DANALIZADOR_TESTS=OFF -DANALIZADOR_UI=ON >/dev/null
cmake --build build-bench -j 2 --target analizador-cli genera-resultados micro_bench ventana_bench >/dev/null
mkdir -p bench/data
file=bench/data/resultados-${mb}mb.txt
zip=bench/data/resultados-${mb}mb.zip
[ -f "$file" ] || build-bench/bench/genera-resultados "$file" "$mb"
[ -f "$zip" ] || (cd bench/data && zip -q -1 "$(basename "$zip")" "$(basename "$file")")
cli=build-bench/src/cli/analizador-cli

# Best wall time in seconds of a command over N runs.
best() {
  local runs=$1; shift
  local best=""
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s.%N); "$@" >/dev/null; t1=$(date +%s.%N)
    local t; t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  printf '%.3f' "$best"
}

cat "$file" >/dev/null
printf 'Archivo: %s (%s bytes)\n' "$file" "$(stat -c %s "$file")"
t_cli=$(best 5 "$cli" --json "$file")
t_wc=$(best 5 wc -l "$file")
printf '  analizador-cli --json  %8s s\n  wc -l                  %8s s\n  razón                  %8.2f (objetivo <= 3)\n' \
  "$t_cli" "$t_wc" "$(awk -v a="$t_cli" -v b="$t_wc" 'BEGIN { print a / b }')"

t_csv=$(best 5 "$cli" --csv "$file")
printf '  analizador-cli --csv   %8s s\n  razón con --json       %8.2f (objetivo <= 1.2)\n' \
  "$t_csv" "$(awk -v a="$t_csv" -v b="$t_cli" 'BEGIN { print a / b }')"

printf 'Comprimido: %s (%s bytes)\n' "$zip" "$(stat -c %s "$zip")"
t_zcli=$(best 3 "$cli" --json "$zip")
t_unzip=$(best 3 unzip -p "$zip")
printf '  analizador-cli --json  %8s s\n  unzip -p               %8s s\n  razón                  %8.2f (objetivo <= 1.3)\n' \
  "$t_zcli" "$t_unzip" "$(awk -v a="$t_zcli" -v b="$t_unzip" 'BEGIN { print a / b }')"

echo "Ventana (offscreen):"
QT_QPA_PLATFORM=offscreen build-bench/bench/ventana/ventana_bench "$file" "$cli" | sed 's/^/  /'
