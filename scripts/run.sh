#!/usr/bin/env bash
# Installs what is missing, builds the tool and opens its window. Arguments go to the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh build

build=build
cmake --preset release >/dev/null
cmake --build --preset release
exec "$build/src/ui/analizador" "$@"
