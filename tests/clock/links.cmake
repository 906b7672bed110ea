# The command-line tests run the real veltrane-cli on a temporary store.
add_dependencies(test_clock veltrane-cli)
target_compile_definitions(test_clock PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
