#!/usr/bin/env bash
# The live host: does the set-up, builds, and starts vesk-host on the showcase, or on the
# plug-in files and options given (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/lib.sh
build_preset release
exec ./build/release/apps/vesk-host "$@"
