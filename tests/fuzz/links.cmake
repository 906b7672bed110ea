target_link_libraries(test_${name} PRIVATE veltrane_fuzz_entries)
