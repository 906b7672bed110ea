target_link_libraries(test_${name} PRIVATE veltrane_screens veltrane_ui)
