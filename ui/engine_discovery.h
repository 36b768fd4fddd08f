// The engine programs a player may choose from without a file dialog: executables whose names
// say they are engines, on the PATH, in /usr/games and beside the game itself.
#pragma once

#include <QStringList>

namespace xq {

// The folders searched: those of `path` (a PATH value), /usr/games, then the game's own folder.
QStringList engineFolders(const QString& path);

// The absolute paths of the executable files in `folders` whose names contain "stockfish",
// "xiangqi", "uci" or "engine" (any case), each program once, in folder order and then by name.
// The game's own program, and any program of its name, is left out.
QStringList findEngines(const QStringList& folders);

}  // namespace xq
