#!/usr/bin/env bash
# Hostile and large inputs through the batch command: for each, the exit status, what the run
# said, how many lines it read, its peak memory (/usr/bin/time -v) and its wall time.
#   bench/hostil.sh            all cases (needs ~8 GB of free disk under bench/data/hostil)
#   BOMBA_SEGUNDOS=60          how long the >4 GB archive is read before Ctrl-C (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh all
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DANALIZADOR_TESTS=OFF -DANALIZADOR_UI=ON >/dev/null
cmake --build build-bench -j 2 --target analizador-cli genera-resultados >/dev/null
cli=$PWD/build-bench/src/cli/analizador-cli
dir=bench/data/hostil
mkdir -p "$dir"

# Inputs, made once.
[ -f "$dir/bomba.zip" ] || head -c 4500000000 /dev/zero | tr '\0' '\n' | zip -q -9 "$dir/bomba.zip" -
[ -f "$dir/aleatorio.bin" ] || head -c 50000000 /dev/urandom >"$dir/aleatorio.bin"
[ -f "$dir/nulos.bin" ] || head -c 5000000 /dev/zero >"$dir/nulos.bin"
[ -f "$dir/una-linea.txt" ] || head -c 3000000000 /dev/zero | tr '\0' 'A' >"$dir/una-linea.txt"
[ -f "$dir/resultados.txt" ] || build-bench/bench/genera-resultados "$dir/resultados.txt" 100
mkdir -p "$dir/Nómina 2024"
cp "$dir/resultados.txt" "$dir/Nómina 2024/resultados ñ.txt"
# A ZIP whose sizes lie: the member's sizes in its local header claim ten times the data, and a
# descriptor signature sits inside the member's text.
python3 - "$dir/tamanos-falsos.zip" <<'EOF'
import struct, sys, zlib
text = (b"02" + b"PK\x07\x08" + b"X" * 683 + b"02012000000\r\n") * 2000
data = zlib.compressobj(9, zlib.DEFLATED, -15)
data = data.compress(text) + data.flush()
name = b"r.txt"
header = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0, zlib.crc32(text),
                     len(data) * 10, len(text) * 10, len(name), 0)
open(sys.argv[1], "wb").write(header + name + data)
EOF
[ -f "$dir/sin-permiso.txt" ] || cp "$dir/resultados.txt" "$dir/sin-permiso.txt"
chmod 000 "$dir/sin-permiso.txt"

printf '| %-34s | %-6s | %-46s | %13s | %10s | %8s |\n' caso salida "estado o mensaje" "líneas" "pico RSS" tiempo
printf '|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "--------" "$(printf -- '-%.0s' {1..48})" "---------------" "------------" "----------"

# caso, then the command; the summary line (or stderr) and /usr/bin/time's figures are reported.
corre() {
  local caso=$1; shift
  local out err
  out=$(mktemp); err=$(mktemp)
  set +e
  /usr/bin/time -v -o "$err.time" "$@" --json >"$out" 2>"$err"
  local rc=$?
  set -e
  local resumen lineas estado
  resumen=$(tail -n 1 "$out")
  if [[ $resumen == '{"resumen"'* ]]; then
    lineas=$(sed -E 's/.*"lineas":([0-9]+).*/\1/' <<<"$resumen")
    estado=$(sed -E 's/.*"estado":"([a-z]+)".*"avisos":\[(.*)\]\}\}/\1 \2/' <<<"$resumen")
  else
    lineas=-
    estado=$(head -c 46 "$err")
  fi
  local rss tiempo
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f MB", $2 / 1024}' "$err.time")
  tiempo=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$err.time")
  printf '| %-34s | %-6s | %-46.46s | %13s | %10s | %8s |\n' "$caso" "$rc" "$estado" "$lineas" "$rss" "$tiempo"
  rm -f "$out" "$err" "$err.time"
}

corre "archivo de 100 MB (referencia)" "$cli" "$dir/resultados.txt"
corre "ZIP de $(du -h "$dir/bomba.zip" | cut -f1) que da 4.5 GB de líneas vacías" \
  timeout -s INT "${BOMBA_SEGUNDOS:-60}" "$cli" "$dir/bomba.zip"
corre "ZIP con tamaños falsos" "$cli" "$dir/tamanos-falsos.zip"
corre "50 MB de bytes aleatorios" "$cli" "$dir/aleatorio.bin"
corre "5 MB de bytes NUL" "$cli" "$dir/nulos.bin"
corre "3 GB en una sola línea" "$cli" "$dir/una-linea.txt"
# Cut to 1 MB while the run is about a fifth of the way through 1 GB.
build-bench/bench/genera-resultados "$dir/encoge.txt" 1000
(sleep 0.1; truncate -s 1000000 "$dir/encoge.txt") &
corre "1 GB que se corta a 1 MB al leerlo" "$cli" "$dir/encoge.txt"
wait
rm -f "$dir/encoge.txt"
corre "una carpeta" "$cli" "$dir"
corre "un archivo que no existe" "$cli" "$dir/no-existe.txt"
corre "sin permiso de lectura (nobody)" setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" \
  "$PWD/$dir/sin-permiso.txt"
corre "nombre con acentos y espacios" "$cli" "$dir/Nómina 2024/resultados ñ.txt"
