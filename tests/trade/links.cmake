# The command-line tests run the real veltrane-cli on a temporary store.
add_dependencies(test_trade veltrane-cli)
target_compile_definitions(test_trade PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
