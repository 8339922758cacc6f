#!/usr/bin/env bash
# Every DLL a Windows program imports is one of Windows' own: the C and C++ runtimes, winpthread
# and zlib are linked in, so the .exe runs on a machine with nothing installed.
# Usage: dll_del_sistema.sh OBJDUMP PROGRAMA.exe...
set -euo pipefail
objdump=$1
shift
sistema="kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll shell32.dll advapi32.dll
  msvcrt.dll ole32.dll oleaut32.dll uxtheme.dll ws2_32.dll shlwapi.dll"
sistema=" $(echo $sistema) "  # one space around every name
estado=0
for programa in "$@"; do
  dlls=$("$objdump" -p "$programa" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  [ -n "$dlls" ] || { echo "$programa: no importa ninguna DLL (¿no es un .exe?)"; estado=1; }
  for dll in $dlls; do
    case "$sistema" in
      *" $dll "*) ;;
      *) echo "$programa: importa $dll, que no es de Windows"; estado=1 ;;
    esac
  done
  echo "$(basename "$programa"): $(echo $dlls)"
done
exit $estado
