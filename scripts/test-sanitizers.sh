#!/usr/bin/env bash
# The core and its tests built with AddressSanitizer and UndefinedBehaviorSanitizer (clang), then
# every fuzz target run briefly over a copy of its seed corpus. Any report fails.
#   FUZZ_SECONDS: seconds per fuzz target (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-san
cmake --preset sanitizers
cmake --build --preset sanitizers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "$build"/fuzz/fuzz_*; do
  name=${target##*/fuzz_}
  cp -r "fuzz/corpus/$name" "$work/$name"
  echo "fuzz $name: ${FUZZ_SECONDS:-20} s"
  "$target" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=1 -artifact_prefix="$work/" "$work/$name" \
    2>&1 | grep -E 'stat::number_of_executed_units|cov:.*DONE|ERROR|SUMMARY' || true
  [ -z "$(ls "$work" | grep -E '^(crash|leak|timeout|oom)-' || true)" ] || { echo "fuzz $name found a fault"; exit 1; }
done
