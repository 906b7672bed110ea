target_link_libraries(test_${name} PRIVATE veltrane_screens veltrane_ui)
add_dependencies(test_${name} veltrane-uigen)
target_compile_definitions(test_${name} PRIVATE VELTRANE_UIGEN="$<TARGET_FILE:veltrane-uigen>")
