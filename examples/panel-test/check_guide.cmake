# Every line of the guide's C++ and CMake snippets must be a line of a source file that
# the build compiles, so the guide cannot drift from the code it quotes.
#   cmake -DGUIDE=docs/simulated-host.md -DSOURCES="a|b|..." -P check_guide.cmake

# Lines are compared without their leading and trailing blanks.
function(normalise text out)
  string(REGEX REPLACE "[ \t]*\n[ \t]*" "\n" text "\n${text}\n")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(blob "")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
foreach(source ${SOURCES})
  file(READ "${source}" text)
  normalise("${text}" text)
  string(APPEND blob "${text}")
endforeach()

file(READ "${GUIDE}" guide)
# Semicolons and brackets would split or group list items: stand-ins while iterating.
string(REPLACE ";" "<semicolon>" guide "${guide}")
string(REPLACE "[" "<open>" guide "${guide}")
string(REPLACE "]" "<close>" guide "${guide}")
string(REPLACE "\n" ";" lines "${guide}")

set(inSnippet FALSE)
set(lineNumber 0)
set(failures 0)
foreach(line IN LISTS lines)
  math(EXPR lineNumber "${lineNumber} + 1")
  string(STRIP "${line}" stripped)
  if(stripped MATCHES "^```(cpp|cmake)$")
    set(inSnippet TRUE)
  elseif(stripped MATCHES "^```")
    set(inSnippet FALSE)
  elseif(inSnippet AND NOT stripped STREQUAL "")
    string(REPLACE "<semicolon>" ";" stripped "${stripped}")
    string(REPLACE "<open>" "[" stripped "${stripped}")
    string(REPLACE "<close>" "]" stripped "${stripped}")
    string(FIND "${blob}" "\n${stripped}\n" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${GUIDE}:${lineNumber}: not in the sources: ${stripped}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures EQUAL 0)
  message(STATUS "every snippet line of ${GUIDE} is in the sources")
endif()
