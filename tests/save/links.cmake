# The broken-record tests run the real veltrane-cli on a temporary store.
add_dependencies(test_save veltrane-cli veltrane)
target_compile_definitions(test_save PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>" VELTRANE_GAME="$<TARGET_FILE:veltrane>")
