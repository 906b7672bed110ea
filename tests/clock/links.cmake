# The command-line tests run the real veltrane-cli on a temporary store.
add_dependencies(test_clock veltrane-cli)
target_compile_definitions(test_clock PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
# Every program answers --version.
add_dependencies(test_clock veltrane veltrane-sim veltrane-ui-preview)
target_compile_definitions(test_clock PRIVATE VELTRANE_GAME="$<TARGET_FILE:veltrane>" VELTRANE_SIM="$<TARGET_FILE:veltrane-sim>"
                                              VELTRANE_UI_PREVIEW="$<TARGET_FILE:veltrane-ui-preview>")
# A test-only program that sets a stored value, for states no command reaches.
add_dependencies(test_clock veltrane-script-fixture)
target_compile_definitions(test_clock PRIVATE VELTRANE_SCRIPT_FIXTURE="$<TARGET_FILE:veltrane-script-fixture>")
