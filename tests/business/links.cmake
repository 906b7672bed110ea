# The scripted run drives veltrane-cli's own commands in this process, on a temporary store.
target_link_libraries(test_business PRIVATE veltrane_cli)
add_dependencies(test_business veltrane-cli)
target_compile_definitions(test_business PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
