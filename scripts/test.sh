#!/usr/bin/env bash
# Every test: the native build under the sanitizers, then the 32-bit Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export WINEDEBUG=-all
cmake --workflow --preset dev
cmake --workflow --preset win32
