// What the record tests share: a game's moves as ICCS text, and the position after them.
#pragma once

#include <string>
#include <vector>

#include "game/game_record.h"

namespace xq::testing {

inline void playOn(Position& position, Move move) {
    position.board[moveTo(move)] = position.board[moveFrom(move)];
    position.board[moveFrom(move)] = 0;
    position.sideToMove ^= 1;
}

// "h2e2 h9g7 ..." for the moves from `start`.
inline std::string iccsMoves(const Position& start, const std::vector<Move>& moves) {
    Position position = start;
    std::string text;
    for (Move move : moves) {
        if (!text.empty()) text += ' ';
        text += moveText(Notation::Iccs, move, position.board);
        playOn(position, move);
    }
    return text;
}

inline std::string iccsMoves(const GameRecord& record) {
    return iccsMoves(record.start, record.moves);
}

inline Position finalPosition(const GameRecord& record) {
    Position position = record.start;
    for (Move move : record.moves) playOn(position, move);
    return position;
}

}  // namespace xq::testing
