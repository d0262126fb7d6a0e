#!/usr/bin/env bash
# The installed package as a plug-in project outside this tree uses it. The install is the
# one README.md documents (docs/reference.md gives the same commands), run word for word in
# a home of its own; then the settings-panel example is configured on its own against it
# with find_package(VeskPanels), its plug-in and GoogleTest test built, and the test and
# the plug-in's session (played by the installed vesk-session) run, natively and for
# 32-bit and 64-bit Windows (under wine). Each Windows release archive is made and its
# contents checked.
#
#   bash scripts/package-test.sh     (after the win32 and win64 workflows: it installs
#                                     build/win32 and build/win64)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
root=$PWD
fail() { echo "package: $*" >&2; exit 1; }

# The indented command block of a document that starts with the SDK's workflow.
install_steps() {
  awk '/^    cmake --workflow --preset sdk$/ { on = 1 } on && !/^    / { exit } on { sub(/^    /, ""); print }' "$1"
}
steps=$(install_steps README.md)
[[ -n $steps ]] || fail "README.md documents no install"
[[ $steps == "$(install_steps docs/reference.md)" ]] || fail "README.md and docs/reference.md document different installs"

home=$root/build/package/home
rm -rf "$home" build/package/client
mkdir -p "$home"
echo "package: the documented install:"$'\n'"$steps"
(cd "$root" && HOME=$home bash -euo pipefail -c "$steps") >/dev/null
prefix=$home/vesk-sdk
for f in bin/vesk-session bin/vesk-host plugins/vesk.so share/doc/VeskPanels/sessions.md \
         share/doc/VeskPanels/simulated-host.md; do
  [[ -e $prefix/$f ]] || fail "the install lacks $f"
done

# The installed programs load the installed module unless told otherwise, wherever the
# build tree is.
installed_module() {  # PROGRAM...: the module its help names as the default
  "$@" --help | tr -d '\r' | sed -n 's/^  --module FILE   the module (default \(.*\))$/\1/p'
}
[[ $(realpath "$(installed_module "$prefix/bin/vesk-session")") == $(realpath "$prefix/plugins/vesk.so") ]] ||
  fail "the installed vesk-session does not default to the installed module"
[[ $(realpath "$(installed_module "$prefix/bin/vesk-host")") == $(realpath "$prefix/plugins/vesk.so") ]] ||
  fail "the installed vesk-host does not default to the installed module"

# Native client: configured as docs/reference.md says.
cmake -S examples/panel-test -B build/package/client -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
build_folder build/package/client
ctest --test-dir build/package/client --output-on-failure -j "$build_jobs"
# The plug-in exports only what the host looks up.
exported=$(nm -D --defined-only build/package/client/settings.so | awk '{ print $3 }')
[[ $exported == _mod_descrip ]] || fail "settings.so exports more than _mod_descrip:"$'\n'"$exported"
echo "package: the documented install; native client built and tested"

# Windows: the package of each Windows build, with the toolchain it installs (a client
# chooses its host by that file); then its release archive.
windows() {  # build name (win32, win64), toolchain file, MinGW-w64 prefix, host
  local build=build/$1 client=build/$1-client mingw=$3 host=$4 machine
  machine=$([ "$1" = win64 ] && echo x86-64 || echo i386)
  # A file for this host: built for its machine, importing only Windows system DLLs.
  for_this_host() {
    "$mingw-objdump" -f "$1" | grep -q "file format pei-$machine" || { echo "$1 is not for $host" >&2; exit 1; }
    imports_only_system_dlls "$1" || exit 1
  }
  build_folder "$build"
  rm -rf "$build/install" "$client"
  cmake --install "$build" --prefix "$build/install" >/dev/null
  cmake -S examples/panel-test -B "$client" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/$build/install/lib/cmake/VeskPanels/$2" \
        -DVeskPanels_DIR="$root/$build/install/lib/cmake/VeskPanels" >/dev/null
  build_folder "$client"
  for_this_host "$client/example_panel_test.exe"
  for_this_host "$client/settings.p"
  # The test program links the panel's code without exporting any of it, so there is no
  # import library beside it; the plug-in exports only what the host looks up.
  if "$mingw-objdump" -p "$client/example_panel_test.exe" | grep -q 'Export Address Table'; then
    echo "$client/example_panel_test.exe exports names" >&2
    exit 1
  fi
  [[ -z $(find "$client" -name '*.a' -not -path '*/CMakeFiles/*') ]] ||
    { echo "$client: the build wrote an import library" >&2; exit 1; }
  local exported
  exported=$("$mingw-objdump" -p "$client/settings.p" |
             awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next } NF == 0 { on = 0 } on { print $NF }')
  [[ $exported == _mod_descrip ]] || { echo "$client/settings.p exports more than _mod_descrip: $exported" >&2; exit 1; }
  ctest --test-dir "$client" --output-on-failure
  local program
  for program in vesk-session vesk-host; do
    installed_module wine "$build/install/bin/$program.exe" | grep -qi '/install/plugins/vesk\.p$' ||
      { echo "$build: the installed $program.exe does not default to the installed module" >&2; exit 1; }
  done

  (cd "$build" && cpack >/dev/null)
  local archive=$build/VeskPanels-1.0-$1.zip listing
  listing=$(unzip -Z1 "$archive")
  for f in plugins/vesk.p bin/vesk-session.exe bin/vesk-host.exe include/vesk/vesk_panels.h \
           share/doc/VeskPanels/reference.md share/doc/VeskPanels/sessions.md \
           share/doc/VeskPanels/simulated-host.md share/doc/VeskPanels/glyph-sheet.png lib/libvesk_hostsim.a \
           lib/cmake/VeskPanels/VeskPanelsConfig.cmake "lib/cmake/VeskPanels/$2" README.md; do
    grep -qx "VeskPanels-1.0-$1/$f" <<<"$listing" || { echo "$archive lacks $f" >&2; exit 1; }
  done
  # The archive's module is this host's, and its README says which host that is.
  unzip -p "$archive" "VeskPanels-1.0-$1/plugins/vesk.p" >"$build/archived-vesk.p"
  for_this_host "$build/archived-vesk.p"
  unzip -p "$archive" "VeskPanels-1.0-$1/README.md" | head -1 |
    grep -qx "# Vesk Panels for LightWave 3D ($host)" || { echo "$archive: README.md is not for $host" >&2; exit 1; }
  echo "package: $1 client built and tested; $archive complete"
}
windows win32 mingw-i686.cmake i686-w64-mingw32 "32-bit Windows"
windows win64 mingw-x86_64.cmake x86_64-w64-mingw32 "64-bit Windows"

# A client configured for one host does not take the other host's package.
rm -rf build/mixed-client
if cmake -S examples/panel-test -B build/mixed-client \
      -DCMAKE_TOOLCHAIN_FILE="$root/build/win64/install/lib/cmake/VeskPanels/mingw-x86_64.cmake" \
      -DVeskPanels_DIR="$root/build/win32/install/lib/cmake/VeskPanels" >/dev/null 2>&1; then
  echo "a win64 client was configured against the win32 package" >&2
  exit 1
fi
rm -rf build/mixed-client
echo "package: a win64 client refuses the win32 package"
