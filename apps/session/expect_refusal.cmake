# Runs PROGRAM with ARGS ('|' between the arguments; under EMULATOR when cross compiled)
# and expects exit status 1, an error naming FILE and saying MESSAGE, and nothing left at
# the output folder OUT or beside it.
string(REPLACE "|" ";" arguments "${ARGS}")
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "expected exit status 1, got '${status}'\n${out}${err}")
endif()
string(FIND "${err}" "${FILE}" at_file)
string(FIND "${err}" "${MESSAGE}" at_message)
if(at_file EQUAL -1 OR at_message EQUAL -1)
  message(FATAL_ERROR "the error should name ${FILE} and say '${MESSAGE}':\n${err}")
endif()
file(GLOB left "${OUT}" "${OUT}.partial*")
if(left)
  message(FATAL_ERROR "a refused run left ${left} behind")
endif()
