# vesk_register_gtest(<target>): a GoogleTest executable as CTest entries. Natively every
# case is its own entry; under wine (slow to start) every executable is one entry.
include(GoogleTest)
function(vesk_register_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
