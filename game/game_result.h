// How a game ended: who won, and by which rule.
#pragma once

#include <string_view>

#include "rules/repetition.h"

namespace xq {

enum class Outcome { Ongoing, RedWins, BlackWins, Draw };

enum class EndReason {
    None,
    NoLegalMove,     // the side to move cannot move, in check or not, and loses
    MaterialDraw,    // a capture left no Horse, Chariot, Cannon or Pawn on the board
    PerpetualCheck,  // a position stood for the third time and the loser checked all along
    Repetition,      // a position stood for the third time otherwise
    MoveLimit,       // 60 moves by each side without a capture
};

struct GameResult {
    Outcome outcome = Outcome::Ongoing;
    EndReason reason = EndReason::None;

    bool isOver() const { return outcome != Outcome::Ongoing; }
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

// The result a verdict of the endless-game rules gives; Ongoing for None.
GameResult endlessResult(EndlessVerdict verdict);

// The result as PGN writes it: "1-0", "0-1", "1/2-1/2", or "*" while the game goes on.
std::string_view outcomeToken(Outcome outcome);

// The reason a player is shown for the endless-game rules ("黑方长将作负", "重复局面,判和",
// "六十回合未吃子,判和"); empty for the other ends, whose message says it all. UTF-8.
std::string_view endReasonText(const GameResult& result);

}  // namespace xq
