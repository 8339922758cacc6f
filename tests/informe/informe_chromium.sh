#!/usr/bin/env bash
# Renders the batch command's HTML report in headless Chromium: the page loads without a failed
# request or a script error, the DOM holds the charts with one bar per code (two with --compara),
# and the screenshot shows the bars painted in their colours.
# Usage: informe_chromium.sh ANALIZADOR_CLI EJEMPLO.txt
set -euo pipefail
cli=$1
ejemplo=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export HOME=$dir  # Chromium's profile and caches, kept out of the user's home

fallo() { echo "FALLO: $*" >&2; exit 1; }

# The earlier file: the example without line 8, a termination rejected for three codes.
sed 8d "$ejemplo" >"$dir/anterior.txt"
"$cli" --informe --fecha-proceso 20240615 "$ejemplo" >"$dir/informe.html"
"$cli" --informe --fecha-proceso 20240615 --compara "$dir/anterior.txt" "$ejemplo" >"$dir/compara.html"

for pagina in informe compara; do
  html=$dir/$pagina.html
  # Self-contained: nothing to fetch (the SVG namespace is a name, not a request).
  if grep -Eo '(src|href)="[^"]*"|url\([^)]*\)|@import' "$html" | grep -q .; then
    fallo "$pagina.html pide archivos externos"
  fi
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$dir/perfil" \
    --enable-logging=stderr --v=0 --dump-dom "file://$html" >"$dir/$pagina.dom" 2>"$dir/$pagina.log" ||
    fallo "Chromium no cargó $pagina.html: $(tail -3 "$dir/$pagina.log")"
  if grep -E 'net::ERR_|Uncaught|Refused to|CONSOLE' "$dir/$pagina.log"; then
    fallo "errores al cargar $pagina.html"
  fi
  grep -q '<h1>Informe de resultados de la validación</h1>' "$dir/$pagina.dom" ||
    fallo "$pagina.html: falta el título en el DOM"
done

# The example has 16 codes: the chart draws the 15 most common, one bar each; the comparison's
# chart draws two per code (before and now) over the same 15, and its own chart comes first.
barras=$(grep -o '<rect class="barra barra-0"' "$dir/informe.dom" | wc -l)
[ "$barras" -eq 15 ] || fallo "el informe tiene $barras barras, no 15"
ahora=$(grep -o '<rect class="barra barra-1"' "$dir/compara.dom" | wc -l)
[ "$ahora" -eq 15 ] || fallo "la comparación tiene $ahora barras de ahora, no 15"
grep -q '<span class="cifra">3</span><span class="nombre">Nuevos</span>' "$dir/compara.dom" ||
  fallo "la comparación no cuenta 3 rechazos nuevos"

# Painted: the screenshot holds enough pixels of the bars' blue (#2f6f9f) and, with --compara, of
# the later file's amber (#b7791f).
for pagina in informe compara; do
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$dir/perfil" \
    --window-size=1000,1100 --screenshot="$dir/$pagina.png" "file://$dir/$pagina.html" \
    >/dev/null 2>&1 || fallo "Chromium no hizo la captura de $pagina.html"
done
python3 - "$dir/informe.png" "$dir/compara.png" <<'PY' || fallo "las barras no se ven en la captura"
import struct, sys, zlib

def pixeles(ruta):
    datos = open(ruta, "rb").read()
    assert datos[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(datos):
        largo, tipo = struct.unpack(">I4s", datos[pos:pos + 8])
        cuerpo = datos[pos + 8:pos + 8 + largo]
        if tipo == b"IHDR":
            ancho, alto, bits, color = struct.unpack(">IIBB", cuerpo[:10])
        elif tipo == b"IDAT":
            idat += cuerpo
        pos += 12 + largo
    assert bits == 8 and color in (2, 6)
    paso = 3 if color == 2 else 4
    crudo, fila, previa, cuenta = zlib.decompress(idat), ancho * paso, bytearray(ancho * paso), {}
    for y in range(alto):
        filtro = crudo[y * (fila + 1)]
        linea = bytearray(crudo[y * (fila + 1) + 1:(y + 1) * (fila + 1)])
        for i in range(fila):
            a = linea[i - paso] if i >= paso else 0
            b = previa[i]
            c = previa[i - paso] if i >= paso else 0
            if filtro == 1: linea[i] = (linea[i] + a) & 255
            elif filtro == 2: linea[i] = (linea[i] + b) & 255
            elif filtro == 3: linea[i] = (linea[i] + (a + b) // 2) & 255
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                linea[i] = (linea[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(0, fila, paso):
            rgb = bytes(linea[x:x + 3])
            cuenta[rgb] = cuenta.get(rgb, 0) + 1
        previa = linea
    return cuenta

azul, ambar = bytes.fromhex("2f6f9f"), bytes.fromhex("b7791f")
informe, compara = pixeles(sys.argv[1]), pixeles(sys.argv[2])
print("azul", informe.get(azul, 0), compara.get(azul, 0), "ámbar", compara.get(ambar, 0))
sys.exit(0 if informe.get(azul, 0) > 20000 and compara.get(ambar, 0) > 10000 else 1)
PY
echo "Informe y comparación cargados y dibujados."
