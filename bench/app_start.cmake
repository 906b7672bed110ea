add_dependencies(bench_app_start veltrane)
target_compile_definitions(bench_app_start PRIVATE VELTRANE_GAME="$<TARGET_FILE:veltrane>")
