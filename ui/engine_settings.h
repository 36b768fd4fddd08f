// Which computer player plays each side: the built-in engine as designed (the default), the
// built-in engine held strictly to the level's time, or an engine program over UCI. The one
// setting the game keeps between runs; with none kept, the game plays as designed.
#pragma once

#include <QString>

#include "rules/uci_move.h"

namespace xq {

enum class PlayerKind { BuiltIn, BuiltInStrict, External };

struct PlayerChoice {
    PlayerKind kind = PlayerKind::BuiltIn;
    QString enginePath;                     // the program, for External
    UciDialect dialect = UciDialect::Auto;  // how it numbers ranks, for External

    friend bool operator==(const PlayerChoice&, const PlayerChoice&) = default;
};

struct EngineSettings {
    PlayerChoice red;
    PlayerChoice black;

    bool sameForBoth() const { return red == black; }
    const PlayerChoice& forSide(int side) const { return side ? red : black; }
    friend bool operator==(const EngineSettings&, const EngineSettings&) = default;
};

// Read from and written to the application's QSettings (organisation and application names as
// the program sets them); anything missing or unreadable reads as the built-in engine.
EngineSettings loadEngineSettings();
void saveEngineSettings(const EngineSettings& settings);

// The program's name for the player: the file name of an engine program, else empty.
QString engineName(const PlayerChoice& choice);

}  // namespace xq
