# vesk_plugin_file(<target> <name>): a MODULE library target becomes a plug-in file as the
# host loads it: <name>.p on Windows, <name>.so on Linux, next to the programs of the
# build, with nothing left undefined. It exports only what VESK_PLUGIN_EXPORT marks (the
# _mod_descrip the host looks up): everything else is hidden, and VESK_PLUGIN_FILE is
# defined for the target's sources. For Windows it links the C and C++ runtimes in, so
# that the file imports only Windows system DLLs; for 32-bit Windows it also does its
# floating point in SSE2 (the host may run the x87 unit at any precision), which 64-bit
# code always does.
function(vesk_plugin_file target name)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${target} PRIVATE VESK_PLUGIN_FILE)
  if(WIN32)
    set_target_properties(${target} PROPERTIES SUFFIX ".p")
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
    endif()
    target_link_options(${target} PRIVATE -static)
  else()
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
