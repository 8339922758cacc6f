#!/usr/bin/env bash
# Installs what is missing, builds the tool and opens its window. Arguments go to the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh build

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DANALIZADOR_TESTS=OFF -DANALIZADOR_BENCH=OFF
cmake --build "$build" -j 2 --target analizador analizador-cli
exec "$build/src/ui/analizador" "$@"
