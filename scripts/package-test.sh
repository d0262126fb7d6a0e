#!/usr/bin/env bash
# The installed package as a plug-in project outside this tree uses it: the module and the
# simulated host are installed, then the settings-panel example is configured on its own
# against them with find_package(VeskPanels), built and tested, natively and for 32-bit
# Windows (tests under wine). Last, the Windows release archive is made and its contents
# checked.
#
#   bash scripts/package-test.sh     (after the win32 workflow: it installs build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Native: an optimised build without the sanitizers, which a client's program would not
# link; only what the package installs is built.
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/package -j 8 --target vesk vesk_hostsim >/dev/null
rm -rf build/package/install build/package/client
cmake --install build/package --prefix build/package/install >/dev/null
cmake -S examples/panel-test -B build/package/client -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$root/build/package/install" >/dev/null
cmake --build build/package/client -j 8 >/dev/null
ctest --test-dir build/package/client --output-on-failure -j 8

# 32-bit Windows: the package of the win32 build, with the toolchain it installs.
cmake --build build/win32 -j 8 >/dev/null
rm -rf build/win32/install build/win32-client
cmake --install build/win32 --prefix build/win32/install >/dev/null
cmake -S examples/panel-test -B build/win32-client -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/build/win32/install/lib/cmake/VeskPanels/mingw-i686.cmake" \
      -DVeskPanels_DIR="$root/build/win32/install/lib/cmake/VeskPanels" >/dev/null
cmake --build build/win32-client -j 8 >/dev/null
# The test program, as the module, imports only Windows system DLLs.
if i686-w64-mingw32-objdump -p build/win32-client/example_panel_test.exe | grep 'DLL Name' |
    grep -viE 'kernel32|msvcrt|user32|advapi32|ws2_32|ucrtbase|api-ms-win'; then
  echo "example_panel_test.exe imports a DLL that is not a Windows system DLL" >&2
  exit 1
fi
ctest --test-dir build/win32-client --output-on-failure

# The release archive.
(cd build/win32 && cpack >/dev/null)
archive=build/win32/VeskPanels-1.0-win32.zip
listing=$(unzip -Z1 "$archive")
for f in plugins/vesk.p include/vesk/vesk_panels.h share/doc/VeskPanels/reference.md \
         share/doc/VeskPanels/glyph-sheet.png lib/libvesk_hostsim.a \
         lib/cmake/VeskPanels/VeskPanelsConfig.cmake README.md; do
  grep -qx "VeskPanels-1.0-win32/$f" <<<"$listing" || { echo "$archive lacks $f" >&2; exit 1; }
done
echo "package: native and win32 clients built and tested; $archive complete"
