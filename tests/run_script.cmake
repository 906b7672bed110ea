# Runs one headless script on a fresh data folder (cmake -P): -DGAME -DSCRIPT -DWORK [-DARGS].
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${GAME}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" ${extra}
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit status ${status})")
endif()
