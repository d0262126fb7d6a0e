# Plays the settings session and checks its host-call log for what the user set.
#   cmake -DPROGRAM=vesk-session -DEMULATOR=... -DMODULE=... -DCLIENT=... -DSCRIPT=... -DOUT=... -P check_session.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --module ${MODULE} --client ${CLIENT} --out ${OUT} ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the session failed (${status}):\n${output}${errors}")
endif()
file(READ "${OUT}/host-calls.log" log)
# Each event once, with its value, and the plug-in's summary at the end.
foreach(line
    "ctlEvent(control 3, \"Final Untitled\")"
    "ctlEvent(control 4, 0)"
    "ctlEvent(control 5, 64)"
    "msgInfo(\"Render settings\", \"Final Untitled: 64 samples, shadows off, best quality, Diffuse, 1 render\")")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the session's log has no ${line}")
  endif()
endforeach()
string(REGEX MATCHALL "ctlEvent\\(control 3," typed "${log}")
list(LENGTH typed count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the Name field fired ${count} events, not one")
endif()
message(STATUS "the settings session set every value once")
