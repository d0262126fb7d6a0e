# cmake --install lays out what a plug-in project builds and tests against:
#   plugins/vesk.p (.so)                   the module, as the host loads it
#   bin/                                   vesk-session and vesk-host
#   include/vesk/                          vesk_panels.h, host/ declarations, client/, hostsim/
#   lib/                                   the simulated host (and GoogleTest for Windows)
#   lib/cmake/VeskPanels/                  find_package(VeskPanels): VeskPanels::header,
#                                          ::module, ::hostsim, ::gtest, ::session, ::host,
#                                          vesk_plugin_file(); for Windows the MinGW
#                                          toolchain file of the build
#   share/doc/VeskPanels/                  the reference, its pictures, the guides to sessions
#                                          and to the simulated host, the glyph sheet
include(CMakePackageConfigHelpers)

set(export_targets vesk_header vesk_hostsim)
if(TARGET vesk_gtest)
  list(APPEND export_targets vesk_gtest)
endif()
install(TARGETS ${export_targets} EXPORT VeskPanelsTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS vesk EXPORT VeskPanelsTargets LIBRARY DESTINATION ${VESK_INSTALL_PLUGINDIR})
install(TARGETS vesk-session vesk-host EXPORT VeskPanelsTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT VeskPanelsTargets NAMESPACE VeskPanels:: DESTINATION ${VESK_INSTALL_CMAKEDIR})

install(FILES include/vesk_panels.h DESTINATION ${VESK_INSTALL_INCLUDEDIR})
install(DIRECTORY host/ DESTINATION ${VESK_INSTALL_INCLUDEDIR}/host FILES_MATCHING PATTERN "*.h")
install(DIRECTORY client/ DESTINATION ${VESK_INSTALL_INCLUDEDIR}/client FILES_MATCHING PATTERN "*.h")
install(DIRECTORY hostsim/ DESTINATION ${VESK_INSTALL_INCLUDEDIR}/hostsim FILES_MATCHING PATTERN "*.h")

# The simulated host's optional libraries, for the package's find_dependency calls.
get_target_property(hostsim_libraries vesk_hostsim LINK_LIBRARIES)
set(VESK_HOSTSIM_PNG OFF)
set(VESK_HOSTSIM_FREETYPE OFF)
if("PNG::PNG" IN_LIST hostsim_libraries)
  set(VESK_HOSTSIM_PNG ON)
endif()
if("Freetype::Freetype" IN_LIST hostsim_libraries)
  set(VESK_HOSTSIM_FREETYPE ON)
endif()
set(VESK_HOSTSIM_GTEST OFF)
if(TARGET vesk_gtest)
  set(VESK_HOSTSIM_GTEST ON)
endif()
set(VESK_BUNDLED_GTEST ${WIN32})
configure_package_config_file(cmake/VeskPanelsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VeskPanelsConfig.cmake INSTALL_DESTINATION ${VESK_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VeskPanelsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VeskPanelsConfig.cmake
  ${PROJECT_BINARY_DIR}/VeskPanelsConfigVersion.cmake
  cmake/plugin_file.cmake cmake/register_gtest.cmake
  DESTINATION ${VESK_INSTALL_CMAKEDIR})

# Which Windows host a build is for: the 32-bit one (x86) or the 64-bit one (x86-64). A
# client chooses by the toolchain file it configures with; the package's version file
# refuses a client of the other pointer size.
if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(VESK_WINDOWS win64)
    set(VESK_WINDOWS_HOST "64-bit Windows")
    set(VESK_MINGW x86_64-w64-mingw32)
    set(VESK_TOOLCHAIN mingw-x86_64.cmake)
    set(VESK_OTHER_WINDOWS win32)
    set(VESK_OTHER_WINDOWS_HOST "32-bit Windows")
  else()
    set(VESK_WINDOWS win32)
    set(VESK_WINDOWS_HOST "32-bit Windows")
    set(VESK_MINGW i686-w64-mingw32)
    set(VESK_TOOLCHAIN mingw-i686.cmake)
    set(VESK_OTHER_WINDOWS win64)
    set(VESK_OTHER_WINDOWS_HOST "64-bit Windows")
  endif()
  install(FILES cmake/${VESK_TOOLCHAIN} DESTINATION ${VESK_INSTALL_CMAKEDIR})
endif()

install(FILES docs/reference.md docs/sessions.md docs/simulated-host.md docs/glyph-sheet.png
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/reference/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/reference)
install(DIRECTORY docs/session-frames/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/session-frames)

# ---- The Windows release archive: cpack in the win32 or win64 build ------------------
if(WIN32)
  configure_file(docs/release-readme.md ${PROJECT_BINARY_DIR}/release-readme.md @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/release-readme.md DESTINATION . RENAME README.md)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME VeskPanels)
  set(CPACK_SYSTEM_NAME ${VESK_WINDOWS})
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
endif()
