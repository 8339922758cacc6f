#!/usr/bin/env bash
# Makes the release bundles with cpack and checks what they hold: the .deb of a Linux build and,
# when a Windows build is given, its ZIP and its installer (NSIS, from what the ZIP holds), each
# with a .sha256 beside it. They land in BUILD/paquetes/.
# Usage: scripts/empaqueta.sh [LINUX_BUILD] [WINDOWS_BUILD]   (defaults: build-test, none)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build-test}
windows=${2:-}
version=$(sed -n 's/^project(analizador VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

falta() { echo "Falta $1 en $2" >&2; exit 1; }

(cd "$linux" && cpack -G DEB >/dev/null)
deb="$linux/paquetes/analizador_${version}_amd64.deb"
[ -f "$deb" ] || falta "el paquete" "$deb"
contenido=$(dpkg-deb -c "$deb")
for f in ./usr/bin/analizador ./usr/bin/analizador-cli ./usr/share/man/man1/analizador-cli.1 \
  ./usr/share/applications/analizador.desktop ./usr/share/icons/hicolor/scalable/apps/analizador.svg; do
  grep -q " $f\$" <<<"$contenido" || falta "$f" "$deb"
done
echo "Paquete: $deb"

if [ -n "$windows" ]; then
  (cd "$windows" && cpack -G ZIP >/dev/null)
  zip="$windows/paquetes/analizador-${version}-win64.zip"
  [ -f "$zip" ] || falta "el paquete" "$zip"
  contenido=$(unzip -Z1 "$zip")
  for f in analizador.exe analizador-cli.exe "LÉAME.txt"; do
    grep -qx "$f" <<<"$contenido" || falta "$f" "$zip"
  done
  echo "Paquete: $zip"

  command -v makensis >/dev/null || scripts/dependencias.sh windows
  origen=$(mktemp -d)
  trap 'rm -rf "$origen"' EXIT
  unzip -q "$zip" -d "$origen"
  instalador="$windows/paquetes/analizador-${version}-instalador.exe"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DORIGEN="$origen" \
    -DSALIDA="$(realpath -m "$instalador")" -DICONO="$PWD/src/ui/win32/analizador.ico" \
    empaque/instalador.nsi >/dev/null
  [ -f "$instalador" ] || falta "el instalador" "$instalador"
  (cd "$(dirname "$instalador")" && sha256sum "$(basename "$instalador")" >"$(basename "$instalador").sha256")
  echo "Instalador: $instalador"
fi
