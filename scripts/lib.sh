# What the scripts share; each sources it (`. "$(dirname "$0")/lib.sh"`).

# wine says nothing but why a program or a DLL could not load (a DLL it did not find).
export WINEDEBUG=${WINEDEBUG:--all,err+module}

# Every build runs this many jobs: VESK_JOBS, or one a core.
build_jobs=${VESK_JOBS:-$(nproc)}

# FOLDER [TARGET...]: a configured build folder built (all of it, or the targets), quietly.
build_folder() {
  local folder=$1
  shift
  cmake --build "$folder" --parallel "$build_jobs" ${1:+--target "$@"} >/dev/null
}

# PRESET [TARGET...]: the preset configured (nothing to do when nothing changed) and built.
build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$build_jobs" ${1:+--target "$@"} >/dev/null
}

# FILE: true when the Windows program or plug-in file imports only Windows system DLLs;
# else names the others on stderr. (The x86-64 objdump reads 32-bit files too.)
imports_only_system_dlls() {
  local others
  others=$(x86_64-w64-mingw32-objdump -p "$1" | grep 'DLL Name' |
           grep -viE 'kernel32|msvcrt|user32|gdi32|advapi32|ws2_32|ucrtbase|api-ms-win') || true
  [ -z "$others" ] || { echo "$1 imports a DLL that is not a Windows system DLL:"$'\n'"$others" >&2; return 1; }
}
