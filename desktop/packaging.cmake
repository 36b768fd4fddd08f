# The Debian package, made with `cpack -G DEB` in the build folder from what `cmake --install`
# installs. Its dependencies come from the binaries (dpkg-shlibdeps), not from a list kept here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME xiangqi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Xiangqi desktop developers <xiangqi-desktop@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese chess (Xiangqi) against the computer or a friend")
set(CPACK_PACKAGE_DESCRIPTION "\
Xiangqi, Chinese chess, on a wooden board: play against the computer at four
strengths, with two people on one board, or watch the computer play itself.
The move record is written in Chinese notation; moves can be taken back, and
games are saved to and opened from record files in UTF-8, GB18030 or Big5.
.
The package also holds xiangqi-engine, the game's engine for programs that
speak the UCI protocol, and xq-tool, a command line onto the game's rules and
engine: perft counts, evaluation, fixed-depth thinks, record checks and
matches between UCI engines.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/xiangqi-desktop/xiangqi")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# Release 1 of the Debian packaging, as debian/changelog's first entry says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A second engine to play against in the window or in xq-tool match.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fairy-stockfish)
# Debian ships binaries stripped, files owned by root, directories 0755 and files 0644.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/move_game_to_games.cmake)

include(CPack)
