#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix made fresh for it, on a virtual display:
#   1. an earlier version installed silently, then this one over it: the files, the Start-menu
#      shortcut, the entry in "Aplicaciones" and the "Abrir con" keys are in place;
#   2. the installed window opens a .rech file through the association's own command line: its
#      title names the file and its run ends with its final box, as the installed batch command
#      reads the same file whole;
#   3. the upgrade kept a setting the window had written;
#   4. a silent removal leaves nothing of the program but the window's settings, which a silent
#      removal keeps; /D= installs in another folder, and its removal clears that one.
# Usage: scripts/test-instalador.sh [WINDOWS_BUILD]   (default build-win, after scripts/empaqueta.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
version=$(sed -n 's/^project(analizador VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
instalador="$PWD/$build/paquetes/analizador-${version}-instalador.exe"
zip="$PWD/$build/paquetes/analizador-${version}-win64.zip"
[ -f "$instalador" ] || { echo "Falta $instalador: ejecute antes scripts/empaqueta.sh." >&2; exit 1; }
command -v xdotool >/dev/null || scripts/dependencias.sh test

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

export WINEPREFIX="$PWD/$build/wine-instalador" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
W=/usr/lib/wine/wine64
trash=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$trash"' EXIT
rm -rf "$WINEPREFIX"
$W wineboot --init >"$trash/wineboot.log" 2>&1 || { cat "$trash/wineboot.log"; exit 1; }
$W reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

fallos=0
falla() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}
# A value of a key ("" for its default), or nothing when there is none.
valor() {
  if [ -z "$2" ]; then
    $W reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p'
  else
    $W reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '
      $1 == n && $2 ~ /^REG_/ { sub(/^ *[^ ]+ +REG_[A-Z_]+ */, ""); print }'
  fi
}
clave() { $W reg query "$1" >/dev/null 2>&1; }
instala() {
  $W "$1" /S
  /usr/lib/wine/wineserver -w
}

usuario=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -1)
carpeta="$WINEPREFIX/drive_c/users/$usuario/AppData/Local/Programs/Analizador de resultados"
menu="$WINEPREFIX/drive_c/users/$usuario/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
aplicacion='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Analizador de resultados'
clases='HKCU\Software\Classes'

# 1. An earlier version, a setting the window wrote, then this version over it.
unzip -q "$zip" -d "$trash/origen"
makensis -V1 -INPUTCHARSET UTF8 -DVERSION=0.9.0 -DORIGEN="$trash/origen" \
  -DSALIDA="$trash/anterior.exe" -DICONO="$PWD/src/ui/win32/analizador.ico" empaque/instalador.nsi
instala "$trash/anterior.exe"
[ "$(valor "$aplicacion" DisplayVersion)" = 0.9.0 ] || falla "la versión anterior no quedó instalada"
$W reg add 'HKCU\Software\Analizador' /v carpeta /d 'C:\datos\' /f >/dev/null 2>&1
instala "$instalador"
for f in analizador.exe analizador-cli.exe LÉAME.txt Desinstalar.exe; do
  [ -f "$carpeta/$f" ] || falla "falta $f en $carpeta"
done
[ -f "$menu/Analizador de resultados.lnk" ] || falla "falta el acceso directo del menú Inicio"
[ ! -e "$WINEPREFIX/drive_c/users/$usuario/Desktop/Analizador de resultados.lnk" ] ||
  falla "el acceso directo del escritorio se puso sin pedirlo"
exe='C:\users\'"$usuario"'\AppData\Local\Programs\Analizador de resultados\analizador.exe'
[ "$(valor "$aplicacion" DisplayVersion)" = "$version" ] || falla "DisplayVersion no es $version"
for v in DisplayName Publisher DisplayIcon UninstallString QuietUninstallString EstimatedSize NoModify NoRepair; do
  [ -n "$(valor "$aplicacion" "$v")" ] || falla "falta $v en Aplicaciones"
done
[ "$(valor "$aplicacion" QuietUninstallString)" = "\"${exe%analizador.exe}Desinstalar.exe\" /S" ] ||
  falla "QuietUninstallString: $(valor "$aplicacion" QuietUninstallString)"
orden=$(valor "$clases"'\Analizador.Resultados\shell\open\command' "")
[ "$orden" = "\"$exe\" \"%1\"" ] || falla "la orden de abrir es $orden"
for e in .rech .acep; do
  [ "$(valor "$clases\\$e" "")" = Analizador.Resultados ] || falla "$e no nombra el ProgID"
done
for e in .txt .zip .rech .acep; do
  $W reg query "$clases"'\Applications\analizador.exe\SupportedTypes' /v "$e" >/dev/null 2>&1 ||
    falla "$e no está entre los tipos de Abrir con"
done
for e in .txt .zip; do
  [ -z "$(valor "$clases\\$e" "")" ] || falla "$e cambió de programa"
done

# 2. A .rech file opened as Explorer opens it: the association's command, %1 the file.
mkdir -p "$WINEPREFIX/drive_c/datos"
cp examples/resultados_ejemplo.txt "$WINEPREFIX/drive_c/datos/ejemplo.rech"
programa=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$orden")
argumento=$(sed 's/^"[^"]*" *//; s/%1/C:\\datos\\ejemplo.rech/' <<<"$orden")
eval "set -- $argumento"
$W "$programa" "$@" >/dev/null 2>&1 &
titulo='ejemplo.rech — Analizador de resultados de la validación'
ventanas=0
for _ in $(seq 1 60); do
  ventanas=$({ xdotool search --onlyvisible --name "^$titulo\$" 2>/dev/null || true; } | wc -l)
  [ "$ventanas" -ge 2 ] && break  # the window and its final box
  sleep 0.5
done
[ "$ventanas" -ge 2 ] || falla "la ventana no abrió ejemplo.rech o no terminó su análisis ($ventanas ventanas)"
/usr/lib/wine/wineserver -k 2>/dev/null || true
cli=$($W "${exe%analizador.exe}analizador-cli.exe" 'C:\datos\ejemplo.rech' 2>&1 | tr -d '\r') || true
grep -q '^Análisis terminado\.$' <<<"$cli" || falla "la orden instalada no leyó el archivo entero: $cli"

# 3. The upgrade kept the window's setting.
[ "$(valor 'HKCU\Software\Analizador' carpeta)" = 'C:\datos\' ] || falla "la actualización perdió los ajustes"

# 4. A silent removal: nothing of the program stays, the settings do.
instala "$carpeta/Desinstalar.exe"
[ ! -e "$carpeta" ] || falla "queda $carpeta"
[ ! -e "$menu/Analizador de resultados.lnk" ] || falla "queda el acceso directo del menú Inicio"
for k in "$aplicacion" "$clases"'\Analizador.Resultados' "$clases"'\.rech' "$clases"'\.acep' \
  "$clases"'\Applications\analizador.exe'; do
  if clave "$k"; then falla "queda la clave $k"; fi
done
clave 'HKCU\Software\Analizador' || falla "la desinstalación silenciosa borró los ajustes"

# /D= chooses the folder, as with any NSIS installer; its uninstaller removes it there too.
$W "$instalador" /S '/D=C:\Programas\Analizador'
/usr/lib/wine/wineserver -w
otra="$WINEPREFIX/drive_c/Programas/Analizador"
[ -f "$otra/analizador.exe" ] || falla "/D= no instaló en C:\Programas\Analizador"
[ "$(valor "$aplicacion" InstallLocation)" = 'C:\Programas\Analizador' ] || falla "InstallLocation no es la carpeta de /D="
instala "$otra/Desinstalar.exe"
[ ! -e "$otra" ] || falla "queda $otra"

if [ "$fallos" -gt 0 ]; then
  echo "Instalador: $fallos fallos" >&2
  exit 1
fi
echo "Instalador: instalación, apertura de un .rech, actualización y desinstalación correctas"
