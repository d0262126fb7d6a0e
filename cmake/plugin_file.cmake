# A plug-in file as the host loads it: <name>.p on Windows, <name>.so on Linux, next to
# the programs of the build, with nothing left undefined.
function(vesk_plugin_file target name)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  if(WIN32)
    set_target_properties(${target} PROPERTIES SUFFIX ".p")
  else()
    set_target_properties(${target} PROPERTIES SUFFIX ".so")
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
