// The engine programs a player may choose from without a file dialog: the game's own engine
// beside it, and executables whose names say they are engines on the PATH and in /usr/games.
#pragma once

#include <QStringList>

namespace xq {

// The folders searched by name: those of `path` (a PATH value), then /usr/games.
QStringList engineFolders(const QString& path);

// The engine that comes with the game, xiangqi-engine in the game's own folder (the build folder,
// or /usr/games when installed); empty when there is none. Other programs of that folder (the
// build's tests and tools) are not offered.
QString companionEngine();

// The absolute paths of the executable files in `folders` whose names contain "stockfish",
// "xiangqi", "uci" or "engine" (any case), each program once, in folder order and then by name.
// The game's own program, and any program of its name, is left out. `first`, when given, leads
// the list and is not listed again.
QStringList findEngines(const QStringList& folders, const QString& first = {});

}  // namespace xq
