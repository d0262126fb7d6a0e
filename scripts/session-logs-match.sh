#!/usr/bin/env bash
# Plays a session natively, on 32-bit Windows and on 64-bit Windows under wine (vesk.p and
# the client's .p of each) and checks that the three complete host-call logs are identical,
# and the frames too, pixel for pixel: every build draws the same glyphs and writes PNG
# files with the same encoder, so equal pictures are equal files.
#
#   bash scripts/session-logs-match.sh [SCRIPT [CLIENT]]
#
# SCRIPT defaults to the showcase session, CLIENT (a plug-in file's name without its
# suffix) to showcase; a scene file beside the script with its name (NAME.scene) is
# played with it.
#
# NATIVE_BUILD, WIN32_BUILD and WIN64_BUILD name the build folders (build/release,
# build/win32, build/win64); a missing build is configured and built first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
native=${NATIVE_BUILD:-build/release}
win32=${WIN32_BUILD:-build/win32}
win64=${WIN64_BUILD:-build/win64}
script=${1:-examples/showcase/showcase.session}
client=${2:-showcase}
scene=()
if [ -f "${script%.session}.scene" ]; then scene=(--scene "${script%.session}.scene"); fi

build() {  # build folder, preset
  if [ ! -x "$1/apps/vesk-session" ] && [ ! -f "$1/apps/vesk-session.exe" ]; then
    cmake --preset "$2" >/dev/null
  fi
  build_folder "$1" vesk-session vesk "${client//-/_}"
}
build "$native" release
build "$win32" win32
build "$win64" win64

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native/apps/vesk-session" --client "$native/$client.so" "${scene[@]}" --out "$out/native" "$script" >"$out/native.txt"
for windows in win32 win64; do
  dir=${!windows}
  wine "$dir/apps/vesk-session.exe" --module "$dir/vesk.p" \
    --client "$dir/$client.p" "${scene[@]}" --out "$out/$windows" "$script" >"$out/$windows.txt"
  if ! diff -u --label native --label "$windows" "$out/native/host-calls.log" "$out/$windows/host-calls.log" |
      head -40; then
    echo "host-call logs differ, native and $windows ($script)" >&2
    exit 1
  fi
  frames=$(cd "$out/native" && ls -- *.png)
  [ "$frames" = "$(cd "$out/$windows" && ls -- *.png)" ] ||
    { echo "native and $windows wrote different frames ($script)" >&2; exit 1; }
  for frame in $frames; do
    cmp -s "$out/native/$frame" "$out/$windows/$frame" ||
      { echo "frame $frame differs, native and $windows ($script)" >&2; exit 1; }
  done
done
echo "host-call logs identical native, win32 and win64: $(wc -l <"$out/native/host-calls.log") calls;" \
  "frames identical: $(wc -w <<<"$frames") ($script)"
