#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for the given number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
targets=$(sed -n 's/^foreach(name \(.*\))$/\1/p' fuzz/CMakeLists.txt)
for t in $targets; do cmake --build --preset fuzz -j "$(nproc)" --target "fuzz_$t" >/dev/null; done
for t in $targets; do
  echo "fuzz_$t: ${seconds}s"
  "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=256 -print_final_stats=0 2>&1 | tail -n 1
done
