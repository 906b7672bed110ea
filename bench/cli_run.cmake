add_dependencies(bench_cli_run veltrane-cli)
target_compile_definitions(bench_cli_run PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
