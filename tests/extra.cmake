# Every headless script under tests/scripts/ is one test: the real game, run by
# `veltrane --headless --script FILE` on a fresh data folder. A script may give extra command-line
# options on a line "# args: ..." (for example "# args: --compliance-answer 9002"). Screenshots taken
# with relative names land in build/<preset>/tests/scripts/<name>/. A script runs in Chinese, whatever the
# machine's language, unless its "# args:" give another (--lang en runs it in English).
# A script's "# fixture: ..." lines prepare its store with a test-only program (never installed).
add_executable(veltrane-script-fixture "${CMAKE_CURRENT_SOURCE_DIR}/ScriptFixture.cpp")
target_link_libraries(veltrane-script-fixture PRIVATE veltrane_platform)
file(GLOB script_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scripts/*.txt")
foreach(script IN LISTS script_files)
  get_filename_component(name "${script}" NAME_WE)
  file(STRINGS "${script}" args_line REGEX "^# args:" LIMIT_COUNT 1)
  set(extra_args "")
  if(args_line)
    string(REGEX REPLACE "^# args:[ \t]*" "" args_line "${args_line}")
    set(extra_args "${args_line}")
  endif()
  if(NOT extra_args MATCHES "--lang")
    string(PREPEND extra_args "--lang zh ")
  endif()
  set(work "${CMAKE_CURRENT_BINARY_DIR}/scripts/${name}")
  set(cli_arg "-DCLI=$<TARGET_FILE:veltrane-cli>")
  add_test(NAME script.${name}
           COMMAND ${CMAKE_COMMAND} "-DGAME=$<TARGET_FILE:veltrane>" "-DSCRIPT=${script}" "-DWORK=${work}"
                   "-DARGS=${extra_args}" ${cli_arg} "-DFIXTURE=$<TARGET_FILE:veltrane-script-fixture>" -P "${CMAKE_CURRENT_SOURCE_DIR}/run_script.cmake")
  set_tests_properties(script.${name} PROPERTIES LABELS script ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;${veltrane_test_locale}")
endforeach()

# The content checker on the shipped documents (and, expected to fail, on a document with nothing in it),
# so that no broken configuration can land.
add_test(NAME content.check-config
         COMMAND veltrane-cli check-config "${CMAKE_SOURCE_DIR}/assets/config/Config.json")
add_test(NAME content.check-config-finds-problems
         COMMAND veltrane-cli check-config "${CMAKE_CURRENT_SOURCE_DIR}/data/content/Empty.json"
                 --names "${CMAKE_SOURCE_DIR}/assets/config/NameConfig.json" --no-pictures)
set_tests_properties(content.check-config-finds-problems PROPERTIES WILL_FAIL TRUE)
# a companion with one broken entry of each kind: every one is named
add_test(NAME content.check-config-finds-english-problems
         COMMAND veltrane-cli check-config --no-pictures "${CMAKE_CURRENT_SOURCE_DIR}/data/content/english/Config.json")
set_tests_properties(content.check-config-finds-english-problems PROPERTIES
  PASS_REGULAR_EXPRESSION "GoodsConfigs/0/Describe: is stale.*PersonConfigs/1/Position: has no English.*InterActionConfigs/1/Text: fields differ.*InterActionConfigs/2/Text: Chinese left.*ItemConfigs/9/Name: has no text behind it.*NameList/1: has no English")
set_tests_properties(content.check-config content.check-config-finds-problems content.check-config-finds-english-problems
                     PROPERTIES LABELS content)

# tools/uitext/package_texts.py names the package's texts as the loader does: on the shipped package and
# table it finds nothing out of step (test_ui checks the same through the loader).
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME content.package-texts COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/uitext/package_texts.py" --check)
  set_tests_properties(content.package-texts PROPERTIES LABELS content)
endif()

# A tiny simulation per bot, so that the simulator and the rules it drives keep working together: it fails
# when a rule throws during a run.
foreach(bot idle trader investor)
  add_test(NAME sim.${bot} COMMAND veltrane-sim --runs 2 --years 1 --bot ${bot} --area random --seed 11)
  set_tests_properties(sim.${bot} PROPERTIES LABELS sim)
endforeach()
# The reward-claiming bot in both reward modes, the fair one refusing what its limits hold back.
add_test(NAME sim.freebie-both-modes COMMAND veltrane-sim --runs 1 --years 1 --bot freebie --area random --seed 11 --rewards both)
set_tests_properties(sim.freebie-both-modes PROPERTIES LABELS sim PASS_REGULAR_EXPRESSION "rewards default.*rewards fair")

# The real window under a private X display, the pointer wandering and clicking, with this build (the
# sanitizers in the test build). Only where Xvfb and xdotool are installed (scripts/deps.sh adds them).
find_program(XVFB_PROGRAM Xvfb)
find_program(XDOTOOL_PROGRAM xdotool)
if(XVFB_PROGRAM AND XDOTOOL_PROGRAM)
  add_test(NAME window.smoke
           COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/window_smoke.sh" "$<TARGET_FILE:veltrane>"
                   "${CMAKE_CURRENT_BINARY_DIR}/window-smoke" 8)
  set_tests_properties(window.smoke PROPERTIES TIMEOUT 120 LABELS script)
  # A second window on a saved game in use: the refusal in a window of its own, closed with Enter.
  add_test(NAME window.refusal
           COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/refusal_window.sh" "$<TARGET_FILE:veltrane>"
                   "$<TARGET_FILE:veltrane-cli>" "${CMAKE_CURRENT_BINARY_DIR}/window-refusal")
  set_tests_properties(window.refusal PROPERTIES TIMEOUT 120 LABELS script)
  # The language chosen in the options with the pointer, the screens built again, kept for the next launch.
  add_test(NAME window.language
           COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/window_language.sh" "$<TARGET_FILE:veltrane>"
                   "$<TARGET_FILE:veltrane-cli>" "${CMAKE_CURRENT_BINARY_DIR}/window-language")
  set_tests_properties(window.language PROPERTIES TIMEOUT 180 LABELS script)
endif()

# The optimised command line under valgrind (only in builds without the sanitizers, which valgrind cannot
# run): the managers' teardown at exit must touch nothing already gone. scripts/valgrind.sh runs it.
find_program(VALGRIND_PROGRAM valgrind)
if(NOT VELTRANE_SANITIZE AND VALGRIND_PROGRAM)
  add_test(NAME valgrind.cli-popups
           COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/valgrind_cli.sh" "$<TARGET_FILE:veltrane-cli>"
                   "${CMAKE_CURRENT_BINARY_DIR}/valgrind-cli")
  set_tests_properties(valgrind.cli-popups PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS valgrind)
endif()

# What a player's installation holds, installed into a temporary root, and the installed programs run from
# there (the assets found from the install prefix, the game's answer to a missing display).
set(man_pages ON)
add_test(NAME install.layout
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/install_layout.sh" "${CMAKE_BINARY_DIR}"
                 "${CMAKE_CURRENT_BINARY_DIR}/install-layout" ${man_pages})
set_tests_properties(install.layout PROPERTIES TIMEOUT 300 LABELS package ENVIRONMENT "${veltrane_test_locale}")
