// How a game ended: who won, and by which rule.
#pragma once

namespace xq {

enum class Outcome { Ongoing, RedWins, BlackWins, Draw };

enum class EndReason {
    None,
    NoLegalMove,   // the side to move cannot move, in check or not, and loses
    MaterialDraw,  // a capture left no Horse, Chariot, Cannon or Pawn on the board
};

struct GameResult {
    Outcome outcome = Outcome::Ongoing;
    EndReason reason = EndReason::None;

    bool isOver() const { return outcome != Outcome::Ongoing; }
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

}  // namespace xq
