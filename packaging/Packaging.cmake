# What a player's installation holds beyond the programs: the desktop entry, the icon, the AppStream
# metainfo, the man pages and the documents; and the Debian package made from it (`cpack -G DEB` in a
# build folder, or scripts/package.sh). Included from the top CMakeLists.txt, in its scope, after the programs.

install(FILES "${CMAKE_CURRENT_LIST_DIR}/veltrane.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/assets/images/veltrane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/org.veltrane.Veltrane.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/CHANGELOG.md"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/veltrane")

# Man pages (section 6, games) from the programs' own --help, so they never drift from it.
find_program(HELP2MAN_PROGRAM help2man)
find_program(GZIP_PROGRAM gzip)
set(VELTRANE_MAN_PAGES)
if(HELP2MAN_PROGRAM AND GZIP_PROGRAM)
  set(names_veltrane "a business and trading game set in China from 1997")
  set(names_veltrane-cli "play Veltrane 1997 from the command line")
  foreach(program IN ITEMS veltrane veltrane-cli)
    set(page "${CMAKE_BINARY_DIR}/man/${program}.6")
    add_custom_command(
      OUTPUT "${page}.gz"
      COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8
              "${HELP2MAN_PROGRAM}" --locale=C.UTF-8 --no-info --section 6 --version-string "${PROJECT_VERSION}"
              --name "${names_${program}}" --include "${CMAKE_CURRENT_LIST_DIR}/${program}.h2m"
              --output "${page}" "$<TARGET_FILE:${program}>"
      COMMAND "${GZIP_PROGRAM}" -9nf "${page}"
      DEPENDS ${program} "${CMAKE_CURRENT_LIST_DIR}/${program}.h2m"
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND VELTRANE_MAN_PAGES "${page}.gz")
  endforeach()
  add_custom_target(veltrane_man_pages ALL DEPENDS ${VELTRANE_MAN_PAGES})
  install(FILES ${VELTRANE_MAN_PAGES} DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
else()
  message(WARNING "help2man or gzip not found: no man pages are built or installed (scripts/deps.sh installs help2man)")
endif()

# What the installation holds, to build before `cmake --install` (scripts/play.sh builds it).
add_custom_target(player DEPENDS veltrane veltrane-cli)
if(TARGET veltrane_man_pages)
  add_dependencies(player veltrane_man_pages)
endif()

# The Debian package. The shared libraries' packages come from dpkg-shlibdeps; the font is needed at run
# time only, found through fontconfig, and SDL2_mixer is loaded when the first sound plays (no link for
# dpkg-shlibdeps to see), so both are named here.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "veltrane")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Veltrane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "business and trading game set in China from 1997 (Chinese interface)")
# The long description in lines of at most 80 characters, as Debian's tools show it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A single-player business and trading game with a Chinese interface. A run\n"
    "starts on 1 January 1997 with an 18-year-old trader and 5000 in cash in one of\n"
    "seven regions of China: buy goods where they are cheap, sell them day by day,\n"
    "travel, invest in projects and shares, hire staff and befriend legend persons.\n"
    "After five game years the run is settled into time sand, which buys research\n"
    "for the next run.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "veltrane")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Veltrane developers <veltrane@veltrane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, libsdl2-mixer-2.0-0 (>= 2.0.4)")
include(CPack)
