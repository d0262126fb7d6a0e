#!/usr/bin/env bash
# The live host: does the set-up, builds, and starts vesk-host on the showcase, or on the
# plug-in files and options given (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 8 >/dev/null
exec ./build/release/apps/vesk-host "$@"
