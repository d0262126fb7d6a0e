#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for the given number of seconds,
# starting from its seed corpus in fuzz/corpus/ (new inputs go to a temporary folder, so
# the seeds stay as they are). fuzz/README.md says how to run them longer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
. scripts/lib.sh
targets=$(grep -v '^#' fuzz/targets.txt)
fuzz_targets=()
for t in $targets; do fuzz_targets+=("fuzz_$t"); done
build_preset fuzz "${fuzz_targets[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in $targets; do
  echo "fuzz_$t: ${seconds}s"
  mkdir -p "$work/$t"
  # A crash leaves its input in build/fuzz/ and the report on the screen.
  if ! "build/fuzz/fuzz/fuzz_$t" "$work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -max_len=256 \
       -print_final_stats=0 -artifact_prefix="build/fuzz/fuzz_$t-" >"$work/$t.log" 2>&1; then
    tail -n 60 "$work/$t.log"
    exit 1
  fi
  tail -n 1 "$work/$t.log"
done
