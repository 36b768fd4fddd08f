# Run by CPack on the staged files before it packs them: Debian's policy keeps games in
# /usr/games, while `cmake --install` puts every program in bin/. The engine is a game's player
# too, beside the other engines in /usr/games.
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}/usr/games)
file(RENAME ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/xiangqi ${CPACK_TEMPORARY_DIRECTORY}/usr/games/xiangqi)
file(RENAME ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/xiangqi-engine
  ${CPACK_TEMPORARY_DIRECTORY}/usr/games/xiangqi-engine)
