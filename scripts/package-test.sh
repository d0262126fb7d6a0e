#!/usr/bin/env bash
# The installed package as a plug-in project outside this tree uses it. The install is the
# one README.md documents (docs/reference.md gives the same commands), run word for word in
# a home of its own; then the settings-panel example is configured on its own against it
# with find_package(VeskPanels), its plug-in and GoogleTest test built, and the test and
# the plug-in's session (played by the installed vesk-session) run, natively and for
# 32-bit Windows (under wine). Last, the Windows release archive is made and its contents
# checked.
#
#   bash scripts/package-test.sh     (after the win32 workflow: it installs build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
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

# Native client: configured as docs/reference.md says.
cmake -S examples/panel-test -B build/package/client -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build build/package/client -j 4 >/dev/null
ctest --test-dir build/package/client --output-on-failure -j 4
# The plug-in exports only what the host looks up.
exported=$(nm -D --defined-only build/package/client/settings.so | awk '{ print $3 }')
[[ $exported == _mod_descrip ]] || fail "settings.so exports more than _mod_descrip:"$'\n'"$exported"

# 32-bit Windows: the package of the win32 build, with the toolchain it installs.
cmake --build build/win32 -j 4 >/dev/null
rm -rf build/win32/install build/win32-client
cmake --install build/win32 --prefix build/win32/install >/dev/null
cmake -S examples/panel-test -B build/win32-client -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/build/win32/install/lib/cmake/VeskPanels/mingw-i686.cmake" \
      -DVeskPanels_DIR="$root/build/win32/install/lib/cmake/VeskPanels" >/dev/null
cmake --build build/win32-client -j 4 >/dev/null
# The test program, as the module, imports only Windows system DLLs; it links the panel's
# code without exporting any of it, so there is no import library beside it.
if i686-w64-mingw32-objdump -p build/win32-client/example_panel_test.exe | grep 'DLL Name' |
    grep -viE 'kernel32|msvcrt|user32|advapi32|ws2_32|ucrtbase|api-ms-win'; then
  fail "example_panel_test.exe imports a DLL that is not a Windows system DLL"
fi
if i686-w64-mingw32-objdump -p build/win32-client/example_panel_test.exe | grep -q 'Export Address Table'; then
  fail "example_panel_test.exe exports names"
fi
[[ -z $(find build/win32-client -name '*.a' -not -path '*/CMakeFiles/*') ]] || fail "the win32 client's build wrote an import library"
exported=$(i686-w64-mingw32-objdump -p build/win32-client/settings.p |
           awk '/^\[Ordinal\/Name Pointer\] Table/ { on = 1; next } NF == 0 { on = 0 } on { print $NF }')
[[ $exported == _mod_descrip ]] || fail "settings.p exports more than _mod_descrip:"$'\n'"$exported"
ctest --test-dir build/win32-client --output-on-failure

# The release archive.
(cd build/win32 && cpack >/dev/null)
archive=build/win32/VeskPanels-1.0-win32.zip
listing=$(unzip -Z1 "$archive")
for f in plugins/vesk.p bin/vesk-session.exe bin/vesk-host.exe include/vesk/vesk_panels.h \
         share/doc/VeskPanels/reference.md share/doc/VeskPanels/sessions.md \
         share/doc/VeskPanels/simulated-host.md share/doc/VeskPanels/glyph-sheet.png \
         lib/libvesk_hostsim.a lib/cmake/VeskPanels/VeskPanelsConfig.cmake README.md; do
  grep -qx "VeskPanels-1.0-win32/$f" <<<"$listing" || fail "$archive lacks $f"
done
echo "package: the documented install; native and win32 clients built and tested; $archive complete"
