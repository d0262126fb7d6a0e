# GoogleTest for the tests and the examples: the system's natively; built from its sources
# for the cross compiler, which has none, and installed with the package so that a
# client's win32 tests link the same build.
if(WIN32)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest)
  set(VESK_GTEST GTest::gtest GTest::gtest_main)  # GoogleTest's own aliases
else()
  find_package(GTest REQUIRED)
  set(VESK_GTEST GTest::gtest GTest::gtest_main)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/register_gtest.cmake)
