# Runs PROGRAM with ARGS (separated by "|") and fails unless it exits with exactly
# STATUS and, when OUTPUT_MATCH is given, its standard output matches it.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(DEFINED OUTPUT_MATCH AND NOT out MATCHES "${OUTPUT_MATCH}")
  message(FATAL_ERROR "standard output does not match '${OUTPUT_MATCH}':\n${out}")
endif()
