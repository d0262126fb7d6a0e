#!/usr/bin/env bash
# The main job: builds the module and runs it on the simulated host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
./build/release/apps/vesk-session "$@"
