// A move as the records write it, in each of their three notations, and the reading of any of
// them back into the one legal move that the text names. Plain C++, UTF-8 throughout.
#pragma once

#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/movegen.h"

namespace xq {

enum class Notation {
    Chinese,  // the record box's text: "炮二平五", "马８进７"
    Iccs,     // coordinates from Red's side: "h2e2"
    Wxf,      // "C2.5", "H8+7", "+C-1"
};

// `move` in `notation`, for the side whose piece stands on its from-square on `board` (the
// position before the move). Chinese is the record box's text without number and blanks.
std::string moveText(Notation notation, Move move, const Board& board);

struct MoveReading {
    Move move = 0;
    std::string error;  // empty when `move` is the one legal move the text names
    bool ok() const { return error.empty(); }
};

// The one legal move of `side` on `board` that `text` names, in any of the three notations and
// their common variants. Text that names no legal move, or more than one, gives an error saying
// why (it does not repeat the text or a move number: the caller adds those).
MoveReading readMove(std::string_view text, const Board& board, int side);

}  // namespace xq
