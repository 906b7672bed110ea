# Runs one headless script on a fresh data folder (cmake -P): -DGAME -DSCRIPT -DWORK [-DARGS] [-DCLI] [-DFIXTURE].
# Lines "# cli: ARGS" of the script run `veltrane-cli --data-dir DATA ARGS` first, so a script can start
# from a run in progress (for example "# cli: advance --days 0 --area Middle"). Lines "# fixture: ARGS" run
# the test-only store fixture (`veltrane-script-fixture DATA ARGS`, e.g. "# fixture: set-record UserData
# /Cash 400000") for a state no command reaches. Both kinds run in the order they stand in the script.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" setup_lines ENCODING UTF-8 REGEX "^# (cli|fixture):")
foreach(line IN LISTS setup_lines)
  if(line MATCHES "^# cli:")
    set(tool "${CLI}")
    set(prefix --data-dir "${WORK}/data")
    set(what veltrane-cli)
  else()
    set(tool "${FIXTURE}")
    set(prefix "${WORK}/data")
    set(what veltrane-script-fixture)
  endif()
  if(NOT tool)
    message(FATAL_ERROR "script ${SCRIPT} needs ${what} for: ${line}")
  endif()
  string(REGEX REPLACE "^# (cli|fixture):[ \t]*" "" line "${line}")
  separate_arguments(tool_args UNIX_COMMAND "${line}")
  execute_process(COMMAND "${tool}" ${prefix} ${tool_args}
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE tool_status)
  if(NOT tool_status EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT}: ${what} ${line} failed (exit status ${tool_status})")
  endif()
endforeach()
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${GAME}" --headless --script "${SCRIPT}" --data-dir "${WORK}/data" --screenshots "${WORK}" ${extra}
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit status ${status})")
endif()
