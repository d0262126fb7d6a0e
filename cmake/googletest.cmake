# GoogleTest for the tests and the examples: the system's natively; built from its sources
# for the cross compiler, which has none.
if(WIN32)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(VESK_GTEST gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  set(VESK_GTEST GTest::gtest GTest::gtest_main)
endif()
include(GoogleTest)

# Natively every case is its own CTest entry; under wine (slow to start) every executable
# is one entry.
function(vesk_register_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
