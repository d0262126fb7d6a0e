# cmake --install lays out what a plug-in project builds and tests against:
#   plugins/vesk.p (.so)                   the module, as the host loads it
#   bin/                                   vesk-session and vesk-host
#   include/vesk/                          vesk_panels.h, host/ declarations, hostsim/
#   lib/                                   the simulated host (and GoogleTest for win32)
#   lib/cmake/VeskPanels/                  find_package(VeskPanels): VeskPanels::header,
#                                          ::module, ::hostsim, ::gtest, ::session, ::host,
#                                          vesk_plugin_file()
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
# host/statics.h and host/life_cycle.h are the module's own: the shared records behind its
# entries and the steps its records take with the host.
install(DIRECTORY host/ DESTINATION ${VESK_INSTALL_INCLUDEDIR}/host
  FILES_MATCHING PATTERN "*.h" PATTERN "statics.h" EXCLUDE PATTERN "life_cycle.h" EXCLUDE)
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
  cmake/plugin_file.cmake cmake/register_gtest.cmake cmake/mingw-i686.cmake
  DESTINATION ${VESK_INSTALL_CMAKEDIR})

install(FILES docs/reference.md docs/sessions.md docs/simulated-host.md docs/glyph-sheet.png
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/reference/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/reference)
install(DIRECTORY docs/session-frames/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/session-frames)

# ---- The Windows release archive: cpack in the win32 build --------------------------
if(WIN32)
  install(FILES docs/release-readme.md DESTINATION . RENAME README.md)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME VeskPanels)
  set(CPACK_SYSTEM_NAME win32)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
endif()
