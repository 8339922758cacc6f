#!/usr/bin/env bash
# Times the batch command against plain tools on generated results files, side by side in one run
# (best of several runs each, after a warm-up so that the files are in the page cache):
#   analizador-cli --json FILE  vs  wc -l FILE, on two files: ~200 MB with 8% of its lines
#                                   rejected, and ~210 MB with 15% (a bad fortnight)  (target <= 1.6)
#   analizador-cli --csv FILE   vs  analizador-cli --json FILE  (target ratio <= 1.2)
#   analizador-cli --json --buscar 0 / --codigo 3 FILE  vs  analizador-cli --json FILE, on the
#                                   15% file  (target ratio <= 1.05)
#   analizador-cli --json ZIP   vs  unzip -p ZIP        (target ratio <= 1.3)
#   analizador-cli --json ZIP   vs  the slower of inflado-solo ZIP (zlib inflating the member
#                                   alone into a 64 KB buffer thrown away) and analizador-cli
#                                   --json on the plain file  (target <= 1.1), on the ZIP of the
#                                   first file and on one of identical lines (about 150:1)
#   the window's run, offscreen vs  analizador-cli --json FILE  (target ratio <= 1.15)
#   analizador-cli --revisar --json MOVEMENTS  vs  wc -l MOVEMENTS, on the ~200 MB file with its
#                                   status areas blanked (nearly every generated line has faults,
#                                   so the output is large) and on a file of sound lines
#                                   (target ratio <= 3)
#   analizador-cli --compara FILE LATER  vs  analizador-cli --json on both, one after the other
#                                   (target ratio <= 2.2), on the 200 MB file and its resubmission
#                                   and at scale: 667,000 lines rejected for three codes each, each
#                                   line a record of its own (2,001,000 pairs), and their
#                                   resubmission; there also the peak memory a pair (target <= 64
#                                   bytes) and how soon a Ctrl-C is obeyed (target <= 100 ms)
# Usage: bench/compara.sh [MEGABYTES [MEGABYTES_15]]   (defaults 200 and 210)
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-200}
mb15=${2:-210}
scripts/dependencias.sh all
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DANALIZADOR_TESTS=OFF -DANALIZADOR_UI=ON >/dev/null
cmake --build build-bench -j 2 --target analizador-cli genera-resultados inflado-solo micro_bench ventana_bench >/dev/null
mkdir -p bench/data
file=bench/data/resultados-${mb}mb.txt
file15=bench/data/resultados-${mb15}mb-15.txt
zip=bench/data/resultados-${mb}mb.zip
iguales=bench/data/resultados-${mb}mb-iguales.txt
zipIguales=bench/data/resultados-${mb}mb-iguales.zip
[ -f "$file" ] || build-bench/bench/genera-resultados "$file" "$mb"
[ -f "$file15" ] || build-bench/bench/genera-resultados "$file15" "$mb15" 15
[ -f "$zip" ] || (cd bench/data && zip -q -1 "$(basename "$zip")" "$(basename "$file")")
[ -f "$iguales" ] || build-bench/bench/genera-resultados "$iguales" "$mb" iguales
[ -f "$zipIguales" ] || (cd bench/data && zip -q -3 "$(basename "$zipIguales")" "$(basename "$iguales")")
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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The two files side by side; the runs alternate between them, so that a busy moment of the
# machine weighs on both alike.
cat "$file" "$file15" >/dev/null
lineas() { grep -c '' "$1"; }
rechazadas() { grep -c '02[0-9A-Z]\{9\}.$' "$1" || true; }
t_cli=""; t_wc=""; t_cli15=""; t_wc15=""
for _ in 1 2 3 4 5; do
  t_cli=$(printf '%s\n%s\n' "${t_cli:-99}" "$(best 1 "$cli" --json "$file")" | sort -g | head -1)
  t_cli15=$(printf '%s\n%s\n' "${t_cli15:-99}" "$(best 1 "$cli" --json "$file15")" | sort -g | head -1)
  t_wc=$(printf '%s\n%s\n' "${t_wc:-99}" "$(best 1 wc -l "$file")" | sort -g | head -1)
  t_wc15=$(printf '%s\n%s\n' "${t_wc15:-99}" "$(best 1 wc -l "$file15")" | sort -g | head -1)
done
printf '%-24s %24s %24s\n' "" "$(basename "$file")" "$(basename "$file15")"
printf '%-24s %24s %24s\n' "bytes" "$(stat -c %s "$file")" "$(stat -c %s "$file15")"
printf '%-24s %24s %24s\n' "líneas / rechazadas" "$(lineas "$file") / $(rechazadas "$file")" \
  "$(lineas "$file15") / $(rechazadas "$file15")"
printf '%-24s %22s s %22s s\n' "analizador-cli --json" "$t_cli" "$t_cli15"
printf '%-24s %22s s %22s s\n' "wc -l" "$t_wc" "$t_wc15"
printf '%-24s %24s %24s   (objetivo <= 1.6)\n' "razón" "$(ratio "$t_cli" "$t_wc")" "$(ratio "$t_cli15" "$t_wc15")"

t_csv=$(best 5 "$cli" --csv "$file")
printf '  analizador-cli --csv   %8s s\n  razón con --json       %8.2f (objetivo <= 1.2)\n' \
  "$t_csv" "$(awk -v a="$t_csv" -v b="$t_cli" 'BEGIN { print a / b }')"

# Narrowed: a search that most entries pass (every line number holds a 0 somewhere) and a code.
for opciones in "--buscar 0" "--codigo 3"; do
  t_n=""; t_j=""
  for _ in 1 2 3 4 5; do
    # shellcheck disable=SC2086
    t_n=$(printf '%s\n%s\n' "${t_n:-99}" "$(best 1 "$cli" --json $opciones "$file15")" | sort -g | head -1)
    t_j=$(printf '%s\n%s\n' "${t_j:-99}" "$(best 1 "$cli" --json "$file15")" | sort -g | head -1)
  done
  printf '  analizador-cli --json %-12s %8s s\n  razón con --json       %21s (objetivo <= 1.05)\n' \
    "$opciones" "$t_n" "$(ratio "$t_n" "$t_j")"
done

printf 'Comprimido: %s (%s bytes)\n' "$zip" "$(stat -c %s "$zip")"
t_zcli=$(best 3 "$cli" --json "$zip")
t_unzip=$(best 3 unzip -p "$zip")
printf '  analizador-cli --json  %8s s\n  unzip -p               %8s s\n  razón                  %8s (objetivo <= 1.3)\n' \
  "$t_zcli" "$t_unzip" "$(ratio "$t_zcli" "$t_unzip")"

# An archive costs the slower of inflating its member and analysing its lines, which two threads
# do side by side: the floor is the slower of zlib alone and the plain file's analysis.
for par in "$zip $file" "$zipIguales $iguales"; do
  set -- $par
  t_z=""; t_solo=""; t_plano=""
  for _ in 1 2 3 4 5; do
    t_z=$(printf '%s\n%s\n' "${t_z:-99}" "$(best 1 "$cli" --json "$1")" | sort -g | head -1)
    t_solo=$(printf '%s\n%s\n' "${t_solo:-99}" "$(best 1 build-bench/bench/inflado-solo "$1")" | sort -g | head -1)
    t_plano=$(printf '%s\n%s\n' "${t_plano:-99}" "$(best 1 "$cli" --json "$2")" | sort -g | head -1)
  done
  piso=$(printf '%s\n%s\n' "$t_solo" "$t_plano" | sort -g | tail -1)
  printf '%s (%s bytes, %s:1)\n' "$1" "$(stat -c %s "$1")" \
    "$(awk -v a="$(stat -c %s "$2")" -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", a / b }')"
  printf '  analizador-cli --json ZIP   %8s s\n  inflado-solo ZIP            %8s s\n' "$t_z" "$t_solo"
  printf '  analizador-cli --json TXT   %8s s\n  razón con el mayor          %8s (objetivo <= 1.1)\n' \
    "$t_plano" "$(ratio "$t_z" "$piso")"
done

# The check before sending, on the results file with its status areas blanked (a movement file as
# an office sends it) and on one of sound lines, where the check writes nothing.
movimientos=bench/data/movimientos-${mb}mb.txt
sanos=bench/data/movimientos-sanos-${mb}mb.txt
[ -f "$movimientos" ] || LC_ALL=C sed -E 's/^(.{689}).{11}/\1           /' "$file" > "$movimientos"
[ -f "$sanos" ] || build-bench/bench/genera-resultados --movimientos-sanos "$sanos" "$mb"
for m in "$movimientos" "$sanos"; do
  cat "$m" >/dev/null
  t_rev=$(best 5 "$cli" --revisar --json --fecha-proceso 20240615 "$m")
  t_wcm=$(best 5 wc -l "$m")
  printf 'Revisión: %s (%s hallazgos)\n' "$m" \
    "$("$cli" --revisar --json --fecha-proceso 20240615 "$m" | tail -1 | sed -E 's/.*"hallazgos":([0-9]+).*/\1/')"
  printf '  analizador-cli --revisar --json %8s s\n  wc -l                            %8s s\n  razón                            %8s (objetivo <= 3)\n' \
    "$t_rev" "$t_wcm" "$(ratio "$t_rev" "$t_wcm")"
done

echo "Ventana (offscreen):"
QT_QPA_PLATFORM=offscreen build-bench/bench/ventana/ventana_bench "$file" "$cli" | sed 's/^/  /'

# The comparison of a fortnight's file with its resubmission (bench/reenvio.py makes the later one
# from the first file) against the analyses of the two files one after the other, and its peak
# memory.
reenvio=bench/data/resultados-${mb}mb-reenvio.txt
[ -f "$reenvio" ] || python3 bench/reenvio.py "$file" "$reenvio"
# The comparison of FILE with LATER, and the analyses of both one after the other: t_compara, t_dos
# and the comparison's peak memory in KB (pico).
mide_comparacion() {
  cat "$1" "$2" >/dev/null
  dos() { "$cli" --json "$1" >/dev/null && "$cli" --json "$2" >/dev/null; }
  t_compara=$(best 5 "$cli" --json --compara "$1" "$2")
  t_dos=$(best 5 dos "$1" "$2")
  pico=$(/usr/bin/time -f '%M' "$cli" --json --compara "$1" "$2" 2>&1 >/dev/null | tail -1)
}
mide_comparacion "$file" "$reenvio"
printf 'Comparación con el reenvío (%s):\n' "$(basename "$reenvio")"
printf '  analizador-cli --compara %8s s   (memoria máxima %s KB)\n' "$t_compara" "$pico"
printf '  los dos análisis         %8s s\n  razón                    %8s (objetivo <= 2.2)\n' \
  "$t_dos" "$(ratio "$t_compara" "$t_dos")"

# The same at scale: every line of the earlier file a record of its own rejected for three codes.
escala=bench/data/rechazos-distintos.txt
escala2=bench/data/rechazos-distintos-reenvio.txt
[ -f "$escala" ] || build-bench/bench/genera-resultados --rechazos-distintos "$escala" 667000
[ -f "$escala2" ] || python3 bench/reenvio.py "$escala" "$escala2"
mide_comparacion "$escala" "$escala2"
base=$(/usr/bin/time -f '%M' "$cli" --json "$escala" 2>&1 >/dev/null | tail -1)
pares=$("$cli" --json --compara "$escala" "$escala2" | tail -1 | python3 -c '
import json, sys
r = json.load(sys.stdin)["resumen"]
print(sum(r[k] for k in ("corregido", "persiste", "nuevo", "no_reenviado")))')
printf 'Comparación a escala (%s pares, anteriores y nuevos):\n' "$pares"
printf '  analizador-cli --compara %8s s   (memoria máxima %s KB; %s bytes por par sobre el análisis, objetivo <= 64)\n' \
  "$t_compara" "$pico" "$(awk -v p="$pico" -v b="$base" -v n="$pares" 'BEGIN { printf "%.1f", (p - b) * 1024 / n }')"
printf '  los dos análisis         %8s s\n  razón                    %8s (objetivo <= 2.2)\n' \
  "$t_dos" "$(ratio "$t_compara" "$t_dos")"
printf '  Ctrl-C: '
python3 bench/interrupcion.py 30 "$cli" --json --compara "$escala" "$escala2"
