#!/usr/bin/env bash
# Every test: the native build under the sanitizers (also with control padding), the
# 32-bit and 64-bit Windows builds under wine, the live host driven on a virtual display
# (native and under wine), the settings-panel example built against the installed package
# natively and for both Windows hosts, the example sessions' host-call logs compared
# between the three (and each session played with padding), and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/lib.sh
cmake --workflow --preset dev
# The host's controls may carry padding: the suites and the sessions must not mind it.
VESK_HOSTSIM_PADDING=3 ctest --preset dev
cmake --workflow --preset win32
cmake --workflow --preset win64
# vesk-host.exe, 32-bit and 64-bit, under wine on a virtual display (the native vesk-host
# is one of dev's tests).
# The two run side by side: each has its own display and wine prefix, and each mostly waits.
timeout 600 bash scripts/live-host-test.sh build/win32 build/dev &
live_win32=$!
timeout 600 bash scripts/live-host-test.sh build/win64 build/dev
wait "$live_win32"
cmake --workflow --preset release   # the benchmarks and the demo must build
# The live host's memory over 10,000 clicks (under wine it is one of the Windows tests).
build/release/apps/live-host-soak
# The installed package, used from a project outside the tree natively, for win32 and for
# win64; the two release archives.
bash scripts/package-test.sh
# Every example session makes the same host calls natively and as 32-bit and 64-bit
# Windows code.
for session in examples/showcase/*.session; do
  bash scripts/session-logs-match.sh "$session"
  VESK_HOSTSIM_PADDING=3 build/release/apps/vesk-session --out build/release/session/padded "$session" >/dev/null
done
# Clients of the host's scene services, each with a scene of its own.
bash scripts/session-logs-match.sh examples/showcase/host-scene/host-scene.session showcase-host-scene
bash scripts/session-logs-match.sh examples/scene-walk/scene-walk.session scene-walk
# The user's resize, clamped alike everywhere.
# (its client is a test plug-in, built by the test builds only)
NATIVE_BUILD=build/dev bash scripts/session-logs-match.sh apps/host/test/resizable.session resizable
bash scripts/fuzz.sh 8
