# The shipped UI packages are content too: every file of them is read.
target_link_libraries(test_content PRIVATE veltrane_ui)
