// A move as the records write it, in each of their three notations, and the reading of any of
// them back into the one legal move that the text names. Plain C++, UTF-8 throughout. Every move
// written here reads back as itself; what each notation writes and what else it reads is told at
// the top of game/iccs_notation.cpp, game/wxf_notation.cpp and game/chinese_notation.cpp.
#pragma once

#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/movegen.h"

namespace xq {

enum class Notation {
    Chinese,  // the record box's text: "炮二平五", "马８进７"
    Iccs,     // coordinates from Red's side: "h2e2"
    Wxf,      // "C2.5", "H8+7", "C+.5"
};

// `move` in `notation`, for the side whose piece stands on its from-square on `board` (the
// position before the move). Chinese is the record box's text without number and blanks, except
// where that text would fit two pieces (Pawns on two tandem files: "二兵" for "前兵"). Chinese and
// WXF give the empty text when the from-square is empty.
std::string moveText(Notation notation, Move move, const Board& board);

struct MoveReading {
    Move move = 0;
    std::string error;  // empty when `move` is the one legal move the text names
    bool ok() const { return error.empty(); }
};

// The one legal move of `side` on `board` that `text` names, in any of the three notations and
// their common variants (full-width forms, blanks around the text). Text that names no legal
// move, or more than one, gives an error saying why (it does not repeat the text or a move
// number: the caller adds those): "not a move in any notation", "no legal move is named so",
// "names more than one legal move". Allocates only for an error.
MoveReading readMove(std::string_view text, const Board& board, int side);

}  // namespace xq
