#!/usr/bin/env bash
# The main job: builds the module and the showcase plug-in and plays the showcase session
# on the simulated host; the last line names the folder of the frames (index.html there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/lib.sh
build_preset release
./build/release/apps/vesk-session "$@"
