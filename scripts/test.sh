#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file follows .clang-format, builds everything with
# warnings as errors and runs every test, then does the same for the Windows build under Wine and
# tries its installer there (skipped with ANALIZADOR_WINDOWS=0).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh all
scripts/formato.sh

build=build-test
cmake --preset werror
cmake --build --preset werror
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j 2

scripts/test-sanitizers.sh
if [ "${ANALIZADOR_WINDOWS:-1}" != 0 ]; then
  scripts/test-windows.sh "$build"
  scripts/empaqueta.sh "$build" build-win
  scripts/test-instalador.sh build-win
else
  scripts/empaqueta.sh "$build"
fi
