#!/usr/bin/env bash
# Every test: the native build under the sanitizers, the 32-bit Windows build under wine,
# the live host driven on a virtual display, the example sessions' host-call logs
# compared between the two builds, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export WINEDEBUG=-all
cmake --workflow --preset dev
cmake --workflow --preset win32
# vesk-host.exe under wine on a virtual display (the native vesk-host is one of dev's tests).
timeout 600 bash scripts/live-host-test.sh build/win32 build/dev
cmake --workflow --preset release   # the benchmarks and the demo must build
# Every example session makes the same host calls natively and as 32-bit Windows code.
for session in examples/showcase/*.session; do
  bash scripts/session-logs-match.sh "$session"
done
bash scripts/fuzz.sh 15
