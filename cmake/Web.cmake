# The browser build (the web preset, emscripten's toolchain): the libraries come from the prefix that
# scripts/web-deps.sh builds from Debian's sources, and the binding generator, which runs at build time,
# is the host's own (scripts/web.sh builds it). Defines the same targets the desktop build finds.
set(VELTRANE_WEB_DEPS "" CACHE PATH "the WebAssembly libraries' prefix (scripts/web-deps.sh prints it)")
set(VELTRANE_HOST_UIGEN "" CACHE FILEPATH "veltrane-uigen built for this machine")
if(NOT IS_DIRECTORY "${VELTRANE_WEB_DEPS}/lib" OR NOT EXISTS "${VELTRANE_HOST_UIGEN}")
  message(FATAL_ERROR "the browser build needs VELTRANE_WEB_DEPS and VELTRANE_HOST_UIGEN: build it with scripts/web.sh")
endif()

set(deps "${VELTRANE_WEB_DEPS}")
set(nlohmann_json_DIR "${deps}/share/cmake/nlohmann_json")
set(CLI11_DIR "${deps}/share/cmake/CLI11")
set(fmt_DIR "${deps}/lib/cmake/fmt")
set(pugixml_DIR "${deps}/lib/cmake/pugixml")
find_package(nlohmann_json 3.10 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(CLI11 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(fmt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(pugixml REQUIRED NO_CMAKE_FIND_ROOT_PATH)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${deps}/lib/libsqlite3.a"
                                                 INTERFACE_INCLUDE_DIRECTORIES "${deps}/include")
# SDL2 with its satellites, linked in (the desktop loads SDL2_mixer only when the first sound plays)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${deps}/include/SDL2;${deps}/include"
  INTERFACE_LINK_LIBRARIES "${deps}/lib/libSDL2_ttf.a;${deps}/lib/libSDL2_image.a;${deps}/lib/libSDL2_mixer.a;${deps}/lib/libharfbuzz.a;${deps}/lib/libfreetype.a;${deps}/lib/libSDL2.a")
set(SDL2_MIXER_INCLUDE_DIRS "${deps}/include/SDL2")

add_executable(veltrane-uigen IMPORTED)
set_target_properties(veltrane-uigen PROPERTIES IMPORTED_LOCATION "${VELTRANE_HOST_UIGEN}")

# The code throws and catches its errors (one action ends, the game goes on): emscripten's default only throws.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
