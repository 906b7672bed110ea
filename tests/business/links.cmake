# The scripted run drives veltrane-cli's own commands in this process, on a temporary store.
file(GLOB business_cli_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/cli/*.cpp")
list(FILTER business_cli_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(test_business PRIVATE ${business_cli_sources})
target_link_libraries(test_business PRIVATE CLI11::CLI11)
add_dependencies(test_business veltrane-cli)
target_compile_definitions(test_business PRIVATE VELTRANE_CLI="$<TARGET_FILE:veltrane-cli>")
