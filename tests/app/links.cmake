target_link_libraries(test_app PRIVATE veltrane_app)
# The export and import tests make their runs with the real veltrane-cli.
add_dependencies(test_app veltrane-cli)
target_compile_definitions(test_app PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
