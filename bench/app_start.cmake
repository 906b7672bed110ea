# The floor program links only what a bare SDL + CJK font program needs.
pkg_check_modules(START_FLOOR REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf fontconfig)
add_executable(bench_start_floor "${CMAKE_CURRENT_SOURCE_DIR}/support/StartFloor.cpp")
target_link_libraries(bench_start_floor PRIVATE PkgConfig::START_FLOOR)
add_dependencies(bench_app_start veltrane bench_start_floor)
target_compile_definitions(bench_app_start PRIVATE VELTRANE_GAME="$<TARGET_FILE:veltrane>"
                                                   VELTRANE_START_FLOOR="$<TARGET_FILE:bench_start_floor>")
