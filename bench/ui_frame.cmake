target_link_libraries(bench_${name} PRIVATE veltrane_screens veltrane_ui)
