// The rules on endless games, over a game's history of position keys: a position standing for
// the third time ends the game (perpetual check loses, anything else draws), and so do 120 plies
// in a row without a capture. Perpetual chasing is not judged: a chasing cycle draws.
#pragma once

#include <span>

#include "rules/position_key.h"

namespace xq {

// One position of a game's history: the start position, then the position after each move with
// what that move did.
struct HistoryEntry {
    PositionKey key = 0;
    bool gaveCheck = false;  // the move that led here left the other King attacked
    bool captured = false;   // the move that led here took a piece
};

enum class EndlessVerdict {
    None,
    RedCheckedPerpetually,    // Red gave check with every move of the cycle, Black did not
    BlackCheckedPerpetually,  // and the other way round
    RepetitionDraw,           // any other third repetition, mutual perpetual check included
    MoveLimitDraw,            // 120 plies in a row without a capture
};

// The entry of the position that `move` leads to from `board`, whose entry is `before`: the key
// kept move by move, whether the move left the other King attacked, whether it took a piece.
HistoryEntry historyEntryAfter(const HistoryEntry& before, const Board& board, Move move);

// Plies without a capture that end a game drawn: 60 moves by each side.
constexpr int MoveLimitPlies = 120;

// The verdict on the last position of `history` (entry 0 the start, `startSide` to move there).
// The repetition rule speaks first when both rules apply.
EndlessVerdict judgeEndless(std::span<const HistoryEntry> history, int startSide);

// The repetition rule alone: None when the last position does not stand for the third time.
EndlessVerdict judgeRepetition(std::span<const HistoryEntry> history, int startSide);

}  // namespace xq
