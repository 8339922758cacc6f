#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format, with Debian 12's clang-format 14 (the version
# is pinned: another one lays some lines out otherwise). Lists the files that do not and fails.
#   scripts/formato.sh            check
#   scripts/formato.sh --aplica   format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
formato=clang-format-14
command -v "$formato" >/dev/null || scripts/dependencias.sh test

if [ -d .git ] || [ -f .git ]; then
  mapfile -t archivos < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t archivos < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" = --aplica ]; then
  "$formato" -i "${archivos[@]}"
  exit 0
fi
mal=()
for f in "${archivos[@]}"; do
  "$formato" --dry-run -Werror "$f" >/dev/null 2>&1 || mal+=("$f")
done
if [ ${#mal[@]} -gt 0 ]; then
  printf 'Sin el formato de .clang-format (%s):\n' "$("$formato" --version)" >&2
  printf '  %s\n' "${mal[@]}" >&2
  echo "Corríjalos con scripts/formato.sh --aplica." >&2
  exit 1
fi
