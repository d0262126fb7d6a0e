#!/usr/bin/env bash
# vesk-host on a virtual display (Xvfb), driven with xdotool as a person would drive it.
#
#   bash scripts/live-host-test.sh build/dev                 # the SDL2 host of a native build
#   bash scripts/live-host-test.sh build/win32 build/dev     # vesk-host.exe under wine
#   bash scripts/live-host-test.sh build/win64 build/dev     # the 64-bit one, the same way
#
# 1. The showcase: clicks, an expansion, a thumb drag, a row dropped onto another, a filter
#    chosen from the menu, the progress window closed and the question answered. A
#    screenshot of the window after each group is compared with the frame vesk-session
#    makes for the same steps, and with the frame of the script vesk-host recorded.
# 2. The settings example: the host's own controls (a field typed into, a check box, a
#    slider dragged, a list row, a button) beside the module's menu button; screenshots
#    against the runner's frames and the recording's, and the dialog's result.
# 3. The reload: a client file replaced under the running host; the window before and
#    after is compared with the frames of the two builds.
# 4. The recording kept: --record onto the client's own file, and the host ended while
#    text is being typed.
# 5. The progress window's Continue asks the abort question; a character the host's key
#    codes cannot carry is refused with a note.
# 6. --scale 2 shows the panel twice as large and maps the input back.
# 7. A key held while the pointer clicks is recorded as held and let go.
# 8. SIGINT and SIGTERM close the main window (native builds).
# 9. A panel opened with the resize flag follows its window's size, scaled or not, as the
#    runner's resize step and the recording's replay draw it; a fixed one keeps its size.
# Every wait is for something the host says, a window that shows or a file written, each
# bounded only against a broken host (LIVE_TEST_BOUND seconds, default 180).
# The reference frames come from the native build given second (or the first); vesk-host.exe
# draws the same glyphs from its glyph atlas.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")/.." && pwd)

build=$(realpath "${1:?usage: live-host-test.sh HOST_BUILD [NATIVE_BUILD]}")
native=$(realpath "${2:-$1}")
for tool in Xvfb xdotool import compare; do
  command -v $tool >/dev/null || { echo "live-host-test: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-live.XXXXXX")
pids=()
own_prefix=
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$own_prefix" ] || wineserver -k 2>/dev/null || true
  [ -n "${KEEP_LIVE_TEST:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

if [ -e "$build/apps/vesk-host.exe" ]; then
  command -v wine >/dev/null || { echo "live-host-test: wine is missing"; exit 77; }
  host=(wine "$build/apps/vesk-host.exe")
  ext=p
  # What a plug-in developer copies beside vesk.p: it imports only Windows system DLLs.
  imports_only_system_dlls "$build/apps/vesk-host.exe" || exit 1
  # A wine prefix of the build's own, made once: its wineserver (one pointer, one keyboard
  # focus) serves this test alone, whatever else runs wine on the machine.
  export WINEPREFIX="$build/live-test-wine" WINEDLLOVERRIDES="mscoree,mshtml="
  own_prefix=1
  if [ ! -e "$WINEPREFIX/.made-whole" ]; then  # none, or one whose making was cut short
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    # wineboot returns while the prefix is still being set up: wait until its work is done.
    { env -u DISPLAY timeout 300 wineboot -i && timeout 300 wineserver -w; } >"$work/wineboot.log" 2>&1 ||
      { cat "$work/wineboot.log" >&2; echo "live-host-test: cannot make the wine prefix $WINEPREFIX" >&2; exit 1; }
    touch "$WINEPREFIX/.made-whole"
  fi
  # Wine's desktop stays on the display it started on: whatever a run cut short left
  # behind ends, so that this run's windows open on this run's display.
  wineserver -k 2>/dev/null || true
else
  host=("$build/apps/vesk-host")
  ext=so
fi
session=("$native/apps/vesk-session" --module "$native/vesk.so")
# SDL and X11 keep their own allocations until exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# No key repeats (a minute before the first): a key held is held, however slow the machine.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 60000 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
until=$((SECONDS + ${LIVE_TEST_BOUND:-180}))
while [ ! -s "$work/display" ] && [ "$SECONDS" -lt "$until" ] && kill -0 "${pids[0]}" 2>/dev/null; do sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "live-host-test: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

fail() {
  echo "live-host-test: $*" >&2
  echo "--- vesk-host said:" >&2
  cat "$work"/host.out "$work"/host.err >&2 2>/dev/null || true
  exit 1
}

bound=${LIVE_TEST_BOUND:-180}  # seconds: a busy machine makes the test slower, never fail

# Waits until vesk-host's output has COUNT lines matching PATTERN.
wait_for() {
  local pattern=$1 count=$2 until=$((SECONDS + bound))
  while [ "$SECONDS" -lt "$until" ]; do
    [ "$(grep -c -- "$pattern" "$work/host.out" 2>/dev/null || true)" -ge "$count" ] && return 0
    kill -0 "$hostpid" 2>/dev/null || { sleep 0.2; [ "$(grep -c -- "$pattern" "$work/host.out" 2>/dev/null || true)" -ge "$count" ] && return 0; fail "vesk-host ended while waiting for $count lines of '$pattern'"; }
    sleep 0.05
  done
  fail "no $count lines of '$pattern' within ${bound} s"
}

steps=0
step_done() { steps=$((steps + $1)); wait_for '^step ' "$steps"; }
click() {  # X Y: a press and a release at the main window
  xdotool mousemove --window "$main" "$1" "$2"
  xdotool mousedown 1; step_done 1
  xdotool mouseup 1; step_done 1
}
window_of() {  # TITLE: the window once it shows
  # A search walks every window; one that closes under it ends the search with an X error,
  # so it is asked again until the window is there.
  local until=$((SECONDS + bound)) id
  while [ "$SECONDS" -lt "$until" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window \"$1\" showed"
}

size_of() {  # WINDOW: WIDTH and HEIGHT set to its size
  # A window just shown may not answer its geometry yet; it is asked again until it does.
  local until=$((SECONDS + bound)) shell
  while [ "$SECONDS" -lt "$until" ]; do
    shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || shell=
    if [[ $shell == *WIDTH=* && $shell == *HEIGHT=* ]]; then
      eval "$shell"
      return 0
    fi
    sleep 0.05
  done
  fail "window $1 never answered its size"
}

start_host() {
  : >"$work/host.out"
  "${host[@]}" --module "$build/vesk.$ext" "$@" >"$work/host.out" 2>"$work/host.err" &
  hostpid=$!
  pids+=($hostpid)
  steps=0 menus=0 shots=() held=() pointer=
}

# ---- A session played by a person ---------------------------------------------------------

# Plays the steps of a session file at the window $main as a person would, through
# xdotool: each step in its canonical words (vesk-session --steps), played once the host
# has said the step before (a key pressed and held is said once the next step is played).
# The last is left for the caller to wait on. A choose step
# answers the menu that the press after it opens: the item is clicked in the pop-up, and
# that press's release is the one the pop-up took.
play_session() {  # FILE
  local line words verb button took_release= choice= unsaid=0
  local -a lines
  mapfile -t lines < <("${session[@]}" --steps "$1") || fail "$1 does not read"
  [ "${#lines[@]}" -gt 0 ] || fail "$1 has no steps"
  for line in "${lines[@]}"; do
    read -r -a words <<<"$line"
    verb=${words[0]}
    wait_for '^step ' $((steps - unsaid))
    unsaid=0
    case $verb in
      press | move | release)
        qualifiers "${words[@]:3}"
        button=1
        case " ${words[*]:3} " in *" middle "*) button=2 ;; *" right "*) button=3 ;; esac
        if [ "$verb" = release ] && [ -n "$took_release" ]; then took_release=; continue; fi
        if [ "$verb" = release ]; then
          [ "$pointer" = "${words[1]} ${words[2]}" ] || fail "'$line' is not where the pointer is"
          xdotool mouseup "$button"
        else
          xdotool mousemove --window "$main" "${words[1]}" "${words[2]}"
          pointer="${words[1]} ${words[2]}"
        fi
        if [ "$verb" = press ] && [ -n "$choice" ]; then
          xdotool mousedown "$button"
          menus=$((menus + 1)); wait_for '^menu: ' "$menus"
          xdotool mouseup "$button"
          xdotool mousemove --window "$(window_of Menu)" 30 $((1 + choice * 18 + 9)) click 1
          steps=$((steps + 2)) took_release=1 choice=
          continue
        fi
        [ "$verb" = press ] && xdotool mousedown "$button"
        steps=$((steps + 1)) ;;
      choose) choice=${words[1]} ;;
      key)
        qualifiers "${words[@]:2}"
        case ${words[2]:-} in
          down) xdotool windowfocus --sync "$main" keydown "$(xdotool_key "${words[1]}")"; unsaid=1 ;;
          up) xdotool windowfocus --sync "$main" keyup "$(xdotool_key "${words[1]}")" ;;
          *) xdotool windowfocus --sync "$main" key "$(xdotool_key "${words[1]}")" ;;
        esac
        steps=$((steps + 1)) ;;
      type)
        # The canonical words quote the text and escape its quotes and backslashes.
        local text=${line#type \"}
        text=${text%\"}; text=${text//\\\"/\"}; text=${text//\\\\/\\}
        qualifiers
        xdotool windowfocus --sync "$main" type --delay 30 "$text"
        steps=$((steps + ${#text})) ;;  # one step a character, joined in the recording
      snapshot)  # a screenshot, and F12 marks the same moment in the recording
        qualifiers
        import -window "$main" "$work/shot-${words[1]}.png"
        xdotool windowfocus --sync "$main" key F12
        shots+=("${words[1]}")
        steps=$((steps + 1)) ;;
      *) fail "play_session cannot play '$line'" ;;
    esac
  done
  qualifiers
}

# Holds down the qualifiers among the words given and lets the others go.
qualifiers() {
  local q
  for q in ctrl shift alt; do
    case " $* " in
      *" $q "*) [[ " ${held[*]} " == *" $q "* ]] || { xdotool keydown "$q"; held+=("$q"); } ;;
      *) [[ " ${held[*]} " == *" $q "* ]] && { xdotool keyup "$q"; held=("${held[@]/$q}"); } ;;
    esac
  done
  return 0
}

xdotool_key() {  # a key step's word as xdotool names the key
  case $1 in
    return) echo Return ;; escape) echo Escape ;; tab) echo Tab ;; home) echo Home ;; end) echo End ;;
    backspace) echo BackSpace ;; delete) echo Delete ;; space) echo space ;;
    left | right | up | down) echo "${1^}" ;; F[0-9]*) echo "$1" ;;
    ?) echo "$1" ;;
    *) fail "no xdotool key for '$1'" ;;
  esac
}

# The recording's steps begin with the steps of FILE, the snapshots named as F12 names them.
expect_recorded() {  # RECORDING FILE
  local expected recorded
  expected=$("${session[@]}" --steps "$2" | awk '$1 == "snapshot" { $0 = "snapshot live-" ++n } { print }')
  recorded=$("${session[@]}" --steps "$1" | head -n "$(printf '%s\n' "$expected" | wc -l)")
  [ "$recorded" = "$expected" ] ||
    fail "the recording $1 does not begin with the steps of $2:"$'\n'"$(diff <(echo "$expected") <(echo "$recorded"))"
}

expect_same() {  # SCREENSHOT FRAME
  local diff
  diff=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$diff" = "0" ] || fail "$(basename "$1") differs from $2 ($diff pixels)"
}

# ---- 1. The showcase ----------------------------------------------------------------------

script="$here/apps/host/test/showcase-live.session"
# Each handle() of the progress window waits up to 10 s for the person: the rebuild is
# still under way when its window is closed, however busy the machine.
start_host "$build/showcase.$ext" --record "$work/recorded.session" --pace 10000
wait_for 'opened' 1
main=$(window_of "Scene Browser")
xdotool windowfocus --sync "$main"
play_session "$script"
wait_for '^step ' "$steps"

# The rebuild: the progress window closed by its close box, the question answered Yes.
xdotool mousemove --window "$main" 560 20 mousedown 1
progress=$(window_of "Rebuilding scene")
xdotool mouseup 1
"$native/apps/close-box" "$progress"  # the close box asks the abort question
question=$(window_of "Rebuild scene")
size_of "$question"
xdotool mousemove --window "$question" $(((WIDTH - 170) / 2 + 40)) $((HEIGHT - 23)) click 1
step_done 3  # the scheduled close, the press, the release
grep -q '^answer yes' "$work/host.out" || fail "the question was not answered yes"
xdotool mousemove --window "$main" 300 340
import -window "$main" "$work/shot-after-rebuild.png"
xdotool windowfocus --sync "$main" key F12; step_done 1
shots+=(after-rebuild)

xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"

"${session[@]}" --client "$native/showcase.so" --out "$work/expected" "$script" >"$work/expected.log" ||
  { cat "$work/expected.log"; fail "the expected script did not play"; }
"${session[@]}" --client "$native/showcase.so" --out "$work/replayed" "$work/recorded.session" >"$work/replayed.log" ||
  { cat "$work/replayed.log"; fail "the recorded script did not play"; }
expect_recorded "$work/recorded.session" "$script"
for i in "${!shots[@]}"; do
  frame=$(printf '%02d-%s.png' $((i + 1)) "${shots[$i]}")
  recorded=$(printf '%02d-live-%d.png' $((i + 1)) $((i + 1)))
  expect_same "$work/shot-${shots[$i]}.png" "$work/replayed/$recorded"
  # The rebuild stops wherever the person closed the window: only the recording knows.
  [ "${shots[$i]}" = after-rebuild ] || expect_same "$work/shot-${shots[$i]}.png" "$work/expected/$frame"
done
echo "live-host-test: the showcase: the steps recorded as played; ${#shots[@]} screenshots match the runner's frames and the recording's"

# ---- 2. The settings example ------------------------------------------------------------

script="$here/apps/host/test/settings-live.session"
start_host "$build/examples/panel-test/settings.$ext" --record "$work/settings-recorded.session"
wait_for 'opened' 1
main=$(window_of Settings)
xdotool windowfocus --sync "$main"
play_session "$script"  # its last step, Return, closes the panel with Continue
info=$(window_of Info)
size_of "$info"
xdotool mousemove --window "$info" $((WIDTH / 2)) $((HEIGHT - 23)) click 1
wait "$hostpid" || fail "vesk-host exited with status $?"

played=()
for run in expected:"$script" replayed:"$work/settings-recorded.session"; do
  "${session[@]}" --client "$native/examples/panel-test/settings.so" --out "$work/settings-${run%%:*}" "${run#*:}" >"$work/settings-${run%%:*}.log" ||
    { cat "$work/settings-${run%%:*}.log"; fail "the settings script ${run#*:} did not play"; }
  played+=("$(grep '^msgInfo' "$work/settings-${run%%:*}/host-calls.log")")
done
said=$(grep -c '^info: Render settings' "$work/host.out" || true)
[ "$said" = 1 ] || fail "the settings dialog told its result $said times"
[ "${played[0]}" = "${played[1]}" ] || fail "the recording ends with ${played[1]}, the steps with ${played[0]}"
expect_recorded "$work/settings-recorded.session" "$script"
# The points are settings.session's, inside their controls with or without padding.
case "${played[0]}" in *'"Final Untitled: 64 samples, shadows off, best quality, Diffuse, 1 render")') ;;
  *) fail "the settings dialog answered ${played[0]}" ;;
esac
for i in "${!shots[@]}"; do
  expect_same "$work/shot-${shots[$i]}.png" "$work/settings-expected/$(printf '%02d-%s.png' $((i + 1)) "${shots[$i]}")"
  expect_same "$work/shot-${shots[$i]}.png" "$work/settings-replayed/$(printf '%02d-live-%d.png' $((i + 1)) $((i + 1)))"
done
echo "live-host-test: the settings example: the steps recorded as played; ${#shots[@]} screenshots match the runner's frames and the recording's"

# ---- 3. The reload --------------------------------------------------------------------------

cp "$build/greeting-first.$ext" "$work/greeting.$ext"
start_host "$work/greeting.$ext"
wait_for 'opened' 1
greeting=$(window_of Greeting)
import -window "$greeting" "$work/greeting-1.png"
place=$(xdotool getwindowgeometry "$greeting" | grep Position)
cp "$build/greeting-second.$ext" "$work/greeting.$ext.new"
mv "$work/greeting.$ext.new" "$work/greeting.$ext"  # as a build replaces its output
# The person goes on clicking: the reload does not wait for a pause.
for _ in $(seq 60); do
  grep -q '^Reloaded' "$work/host.out" && break
  xdotool mousemove --window "$greeting" 20 20 click 1 2>/dev/null || true
  sleep 0.1
done
grep -q '^Reloaded' "$work/host.out" || fail "no reload while the clicks went on"
wait_for 'opened' 2
greeting=$(window_of Greeting)
import -window "$greeting" "$work/greeting-2.png"
[ "$(xdotool getwindowgeometry "$greeting" | grep Position)" = "$place" ] || fail "the window moved at the reload"
xdotool windowfocus --sync "$(window_of Greeting)" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
for n in 1:first 2:second; do
  "${session[@]}" --client "$native/greeting-${n#*:}.so" --out "$work/greeting-${n#*:}" "$here/apps/host/test/greeting.session" >/dev/null
  expect_same "$work/greeting-${n%%:*}.png" "$work/greeting-${n#*:}/01-greeting.png"
done
echo "live-host-test: the reload, while clicking: the window shows the first build, then the second, in its place"

# ---- 4. The recording kept ----------------------------------------------------------------

# --record onto the client's own file leaves it as it is and records beside it; a host
# ended by SIGTERM (killed outright under wine, whose programs see no signal) leaves every
# step played in the recording, the text being typed included (SIGTERM closes the main
# window, as its close box does, so the close comes after it).
cp "$build/examples/panel-test/settings.$ext" "$work/kept.$ext"
start_host "$work/kept.$ext" --record "$work/kept.$ext"
wait_for 'opened' 1
grep -qF "$work/kept.$ext exists and is left as it is: recording to $work/kept-2.$ext" "$work/host.out" ||
  fail "the recording did not go beside the client's file"
main=$(window_of Settings)
xdotool windowfocus --sync "$main"
script="$here/apps/host/test/kept.session"
play_session "$script"
wait_for '^step ' "$steps"
if [ -z "$own_prefix" ]; then
  kill -TERM "$hostpid"
  status=0; wait "$hostpid" || status=$?
  [ "$status" = 0 ] || fail "vesk-host ended by SIGTERM with status $status"
else
  kill -KILL "$hostpid"; wait "$hostpid" 2>/dev/null || true
fi
cmp -s "$work/kept.$ext" "$build/examples/panel-test/settings.$ext" || fail "the client's file was written over"
expect_recorded "$work/kept-2.$ext" "$script"
echo "live-host-test: the recording: beside the client's file, every step kept when the host is ended"

# ---- 5. The progress window's Continue ------------------------------------------------------

# A click on the progress window's Continue button, while the press that started the
# rebuild waits for its release, asks the abort question as the runner's click does.
# First, a character the host's key codes cannot carry: refused with a note.
start_host "$build/showcase.$ext" --record "$work/continue.session" --pace 100
wait_for 'opened' 1
main=$(window_of "Scene Browser")
# (xdotool maps a spare key code for it first: a window system that reads the new map late
# sees no character, so it types again until one arrives.)
for _ in $(seq 20); do
  grep -q '^typed U+00E9 refused' "$work/host.out" && break
  xdotool windowfocus --sync "$main" type "é"
  sleep 0.3
done
wait_for '^typed U+00E9 refused' 1
xdotool mousemove --window "$main" 560 20 mousedown 1
progress=$(window_of "Rebuilding scene")
xdotool mouseup 1
size_of "$progress"
xdotool mousemove --window "$progress" $((WIDTH - 40)) $((HEIGHT - 14)) click 1
question=$(window_of "Rebuild scene")
size_of "$question"
xdotool mousemove --window "$question" $(((WIDTH - 170) / 2 + 40)) $((HEIGHT - 23)) click 1
wait_for '^answer yes' 1
wait_for '^step .*: release 560 20' 1
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
grep -q '^at handle [0-9]* of "Rebuilding scene": press ' "$work/continue.session" ||
  fail "the click on Continue was not played in the progress window"
"${session[@]}" --client "$native/showcase.so" --out "$work/continue" "$work/continue.session" >"$work/continue.log" ||
  { cat "$work/continue.log"; fail "the Continue recording did not play"; }
grep -q '^msgYesNo("Rebuild scene", .*) -> 1$' "$work/continue/host-calls.log" ||
  fail "the replayed Continue click did not ask the abort question"
grep -q '^# typed U+00E9 refused' "$work/continue.session" || fail "the recording does not note the refused character"
echo "live-host-test: a character outside ASCII refused with a note; Continue on the progress window asks the abort question, live and replayed"

# ---- 6. Scaled windows -----------------------------------------------------------------------

# --scale 2: the window is twice the panel's size (a small panel, that the screen holds
# twice over) and a click lands where it shows.
start_host "$build/greeting-first.$ext" --scale 2
wait_for 'opened' 1
main=$(window_of Greeting)
size_of "$main"
[ "${WIDTH}x${HEIGHT}" = "$(identify -format '%[fx:2*w]x%[fx:2*h]' "$work/greeting-first/01-greeting.png")" ] ||
  fail "the scaled window is ${WIDTH}x${HEIGHT}, not twice the panel"
xdotool mousemove --window "$main" 41 21 click 1
wait_for '^step 2: release 20 10' 1
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
echo "live-host-test: --scale 2 shows the panel twice as large and maps the input back"

# ---- 7. A key held --------------------------------------------------------------------------

script="$here/apps/host/test/greeting-held.session"
start_host "$build/greeting-first.$ext" --record "$work/held.session"
wait_for 'opened' 1
main=$(window_of Greeting)
xdotool windowfocus --sync "$main"
play_session "$script"
wait_for '^step ' "$steps"
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
expect_recorded "$work/held.session" "$script"
"${session[@]}" --client "$native/greeting-first.so" --out "$work/held" "$work/held.session" >"$work/held.log" ||
  { cat "$work/held.log"; fail "the recording of a key held did not play"; }
echo "live-host-test: a key held around a click is recorded pressed and let go, and replays"

# ---- 8. Signals -----------------------------------------------------------------------------

# SIGINT and SIGTERM end the native host as a close of its main window does: the close is
# its last step, it exits 0, and (with leak detection on) says nothing on stderr. The
# call log asked for is written as the calls are made.
if [ "$ext" = so ]; then
  for signal in INT TERM; do
    ASAN_OPTIONS=detect_leaks=1 start_host "$build/showcase.$ext" --log "$work/calls-$signal.log"
    wait_for 'opened' 1
    click 100 92
    kill -s "$signal" "$hostpid"
    wait "$hostpid" || fail "vesk-host exited with status $? on SIG$signal"
    [ "$(grep '^step ' "$work/host.out" | tail -1)" = "step 3: close" ] || fail "SIG$signal did not close the main window"
    [ ! -s "$work/host.err" ] || fail "vesk-host wrote to stderr on SIG$signal"
    grep -qx 'panelCreate("Scene Browser") -> panel 1' "$work/calls-$signal.log" ||
      fail "the call log has not the panel's making"
  done
  echo "live-host-test: SIGINT and SIGTERM close the main window; no leak report; the call log written"
fi

# ---- 9. Resizing ----------------------------------------------------------------------------

geometry() {  # WINDOW: WIDTHxHEIGHT
  size_of "$1"
  echo "${WIDTH}x${HEIGHT}"
}
wait_geometry() {  # WINDOW SIZE: the window shows at that size
  local until=$((SECONDS + bound))
  while [ "$(geometry "$1")" != "$2" ]; do
    [ "$SECONDS" -lt "$until" ] || fail "the window is $(geometry "$1"), not $2"
    sleep 0.05
  done
}

# The window's frame dragged (xdotool resizes the window as a window manager would): the
# panel takes the size and places its control for it; a size smaller than a panel can be
# comes back to the smallest (20 x 60 for 5 x 60; Windows keeps a framed window wider than
# that itself).
start_host "$build/resizable.$ext" --record "$work/resized.session"
wait_for 'opened' 1
main=$(window_of Resizable)
xdotool windowsize "$main" 320 180; step_done 1
wait_geometry "$main" 320x180
import -window "$main" "$work/shot-resized.png"
xdotool windowfocus --sync "$main" key F12; step_done 1
xdotool windowsize "$main" 5 60; step_done 1
read -r _ _ _ w h < <(grep '^step 3: resize ' "$work/host.out" | tr -d '\r')
wait_geometry "$main" "$((w < 20 ? 20 : w))x$((h < 20 ? 20 : h))"
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
script="$here/apps/host/test/resized.session"
expect_recorded "$work/resized.session" "$script"
for run in expected:"$script" replayed:"$work/resized.session"; do
  "${session[@]}" --client "$native/resizable.so" --out "$work/resized-${run%%:*}" "${run#*:}" >"$work/resized-${run%%:*}.log" ||
    { cat "$work/resized-${run%%:*}.log"; fail "the resize script ${run#*:} did not play"; }
done
expect_same "$work/shot-resized.png" "$work/resized-expected/01-resized.png"
expect_same "$work/shot-resized.png" "$work/resized-replayed/01-live-1.png"

# Scaled twice: a window of 641 x 361 holds 320 x 180 canvas pixels, and shows them whole.
start_host "$build/resizable.$ext" --scale 2
wait_for 'opened' 1
main=$(window_of Resizable)
xdotool windowsize "$main" 641 361
wait_for '^step 1: resize 320 180' 1
wait_geometry "$main" 640x360
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"

# A panel opened without the flag: its window is given back its size, and nothing is played.
start_host "$build/greeting-first.$ext"
wait_for 'opened' 1
main=$(window_of Greeting)
size=$(geometry "$main")
xdotool windowsize "$main" 400 200
wait_for '^window "Greeting" is not resizable' 1
wait_geometry "$main" "$size"
xdotool windowfocus --sync "$main" key Escape
wait "$hostpid" || fail "vesk-host exited with status $?"
grep -q '^step 1: key escape' "$work/host.out" || fail "the refused resize was played as a step"
echo "live-host-test: a resizable panel follows its window, scaled too, as the runner and the replay draw it; a fixed one keeps its size"
