# What a player's installation holds beyond the programs: the desktop entry, the icon, the AppStream
# metainfo, the man pages and the documents; and the Debian package made from it (`cpack -G DEB` in a
# build folder, or scripts/package.sh). Included from the top CMakeLists.txt, in its scope, after the programs.

install(FILES "${CMAKE_CURRENT_LIST_DIR}/veltrane.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/assets/images/veltrane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/org.veltrane.Veltrane.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/CHANGELOG.md" "${CMAKE_CURRENT_LIST_DIR}/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/veltrane")
# Shell completion of veltrane-cli's commands, goods, areas, places and friends, where bash-completion and
# zsh look for a package's.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/completion/veltrane-cli.bash" RENAME veltrane-cli
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/completion/_veltrane-cli" DESTINATION "${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions")

# The man pages (section 6, games) and the package's changelog, written for a terminal of 80 columns and
# gzipped as Debian keeps them. The pages carry the version and the month they were built in (or
# SOURCE_DATE_EPOCH's, for a reproducible build).
find_program(GZIP_PROGRAM gzip REQUIRED)
string(TIMESTAMP VELTRANE_MAN_DATE "%B %Y" UTC)
set(VELTRANE_MAN_PAGES)
foreach(text IN ITEMS veltrane.6 veltrane-cli.6 changelog)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/${text}.in" "${CMAKE_BINARY_DIR}/man/${text}" @ONLY)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/man/${text}.gz"
    COMMAND "${GZIP_PROGRAM}" -9nkf "${CMAKE_BINARY_DIR}/man/${text}"
    DEPENDS "${CMAKE_BINARY_DIR}/man/${text}"
    VERBATIM)
  list(APPEND VELTRANE_MAN_PAGES "${CMAKE_BINARY_DIR}/man/${text}.gz")
endforeach()
# The Chinese pages, for a zh_CN locale. groff breaks lines only at spaces, which Chinese has few of: a break
# point (\:) after each closing mark and before each opening one lets it fill the lines.
foreach(text IN ITEMS veltrane.6 veltrane-cli.6)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/zh_CN/${text}.in" "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.in" @ONLY)
  file(READ "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.in" page)
  foreach(mark IN ITEMS "，" "。" "、" "；" "：" "）")
    string(REPLACE "${mark}" "${mark}\\:" page "${page}")
  endforeach()
  string(REPLACE "（" "\\:（" page "${page}")
  file(WRITE "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.new" "${page}")
  file(COPY_FILE "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.new" "${CMAKE_BINARY_DIR}/man/zh_CN/${text}" ONLY_IF_DIFFERENT)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.gz"
    COMMAND "${GZIP_PROGRAM}" -9nkf "${CMAKE_BINARY_DIR}/man/zh_CN/${text}"
    DEPENDS "${CMAKE_BINARY_DIR}/man/zh_CN/${text}"
    VERBATIM)
  list(APPEND VELTRANE_MAN_PAGES "${CMAKE_BINARY_DIR}/man/zh_CN/${text}.gz")
endforeach()
add_custom_target(veltrane_man_pages ALL DEPENDS ${VELTRANE_MAN_PAGES})
install(FILES "${CMAKE_BINARY_DIR}/man/veltrane.6.gz" "${CMAKE_BINARY_DIR}/man/veltrane-cli.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_BINARY_DIR}/man/zh_CN/veltrane.6.gz" "${CMAKE_BINARY_DIR}/man/zh_CN/veltrane-cli.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/zh_CN/man6")
install(FILES "${CMAKE_BINARY_DIR}/man/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/veltrane")

# `cmake --install --strip` (and so the package) strips the programs as Debian's packaging does: after the
# plain strip of their install rules, the .comment and .note sections too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program IN ITEMS veltrane veltrane-cli)
      execute_process(COMMAND \"${CMAKE_CURRENT_LIST_DIR}/strip.sh\"
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELTRANE_GAMES_INSTALL_DIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# What the installation holds, to build before `cmake --install` (scripts/play.sh builds it).
add_custom_target(player DEPENDS veltrane veltrane-cli veltrane_man_pages)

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
