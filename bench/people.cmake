target_compile_definitions(bench_people PRIVATE VELTRANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
