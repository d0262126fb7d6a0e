#!/usr/bin/env bash
# Every test: the native build under the sanitizers, the 32-bit Windows build under wine,
# the example sessions' host-call logs compared between the two, and a short run of each
# fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# wine says nothing but why a program or a DLL could not load (a DLL it did not find).
export WINEDEBUG=-all,err+module
cmake --workflow --preset dev
cmake --workflow --preset win32
cmake --workflow --preset release   # the benchmarks and the demo must build
# Every example session makes the same host calls natively and as 32-bit Windows code.
for session in examples/showcase/*.session; do
  bash scripts/session-logs-match.sh "$session"
done
bash scripts/fuzz.sh 15
