# Runs one headless script on a fresh data folder (cmake -P): -DGAME -DSCRIPT -DWORK [-DARGS] [-DCLI].
# Lines "# cli: ARGS" of the script run `veltrane-cli --data-dir DATA ARGS` first, in order, so a script can
# start from a run in progress (for example "# cli: advance --days 0 --area Middle").
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" cli_lines REGEX "^# cli:")
foreach(line IN LISTS cli_lines)
  if(NOT CLI)
    message(FATAL_ERROR "script ${SCRIPT} needs veltrane-cli for: ${line}")
  endif()
  string(REGEX REPLACE "^# cli:[ \t]*" "" line "${line}")
  separate_arguments(cli_args UNIX_COMMAND "${line}")
  execute_process(COMMAND "${CLI}" --data-dir "${WORK}/data" ${cli_args}
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE cli_status)
  if(NOT cli_status EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT}: veltrane-cli ${line} failed (exit status ${cli_status})")
  endif()
endforeach()
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${GAME}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" ${extra}
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit status ${status})")
endif()
