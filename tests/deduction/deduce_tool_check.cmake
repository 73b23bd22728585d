# Runs vomakl-deduce on HISTORY and checks its exit code (CODE) and that its output holds
# EXPECT (a regular expression).
execute_process(COMMAND ${DEDUCE} ${HISTORY} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL CODE)
    message(FATAL_ERROR "vomakl-deduce exited with ${rc}, not ${CODE}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "no match for ${EXPECT} in:\n${out}${err}")
endif()
