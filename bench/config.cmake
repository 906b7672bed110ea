target_compile_definitions(bench_config PRIVATE VELTRANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
