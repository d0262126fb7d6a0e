#!/usr/bin/env bash
# Plays a session natively and on 32-bit Windows under wine (vesk.p and showcase.p) and
# checks that the two complete host-call logs are identical.
#
#   bash scripts/session-logs-match.sh [SCRIPT]     (default: the showcase session)
#
# NATIVE_BUILD and WIN32_BUILD name the build folders (build/release, build/win32); a
# missing build is configured and built first.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${NATIVE_BUILD:-build/release}
win32=${WIN32_BUILD:-build/win32}
script=${1:-examples/showcase/showcase.session}

build() {  # build folder, preset
  if [ ! -x "$1/apps/vesk-session" ] && [ ! -f "$1/apps/vesk-session.exe" ]; then
    cmake --preset "$2" >/dev/null
  fi
  cmake --build "$1" -j "$(nproc)" --target vesk-session vesk showcase >/dev/null
}
build "$native" release
build "$win32" win32

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native/apps/vesk-session" --out "$out/native" "$script" >"$out/native.txt"
WINEDEBUG=${WINEDEBUG:--all,err+module} wine "$win32/apps/vesk-session.exe" --module "$win32/vesk.p" --client "$win32/showcase.p" \
  --out "$out/win32" "$script" >"$out/win32.txt"

if diff -u --label native --label win32 "$out/native/host-calls.log" "$out/win32/host-calls.log" | head -40; then
  echo "host-call logs identical: $(wc -l <"$out/native/host-calls.log") calls ($script)"
else
  echo "host-call logs differ ($script)" >&2
  exit 1
fi

# The frames too, pixel for pixel: both builds draw the same glyphs and write PNG files with
# the same encoder, so equal pictures are equal files.
frames=$(cd "$out/native" && ls -- *.png)
[ "$frames" = "$(cd "$out/win32" && ls -- *.png)" ] || { echo "the two runs wrote different frames ($script)" >&2; exit 1; }
for frame in $frames; do
  cmp -s "$out/native/$frame" "$out/win32/$frame" || { echo "frame $frame differs ($script)" >&2; exit 1; }
done
echo "frames identical: $(wc -w <<<"$frames") ($script)"
