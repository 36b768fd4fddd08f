# Run by CPack on the staged files before it packs them: Debian's policy keeps games in
# /usr/games, while `cmake --install` puts every program in bin/.
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}/usr/games)
file(RENAME ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/xiangqi ${CPACK_TEMPORARY_DIRECTORY}/usr/games/xiangqi)
