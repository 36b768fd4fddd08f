#include "game/move_text.h"

#include "game/move_notation.h"
#include "rules/legality.h"
#include "rules/tables.h"

namespace xq {

namespace {

// Files a-i from Red's left (column 4), ranks 0-9 from Red's side (row 12).
std::string iccsSquare(int square) {
    std::string text;
    text += static_cast<char>('a' + columnOf(square) - 4);
    text += static_cast<char>('0' + 12 - rowOf(square));
    return text;
}

int iccsSquareAt(char file, char rank) {
    if (file >= 'A' && file <= 'I') file = static_cast<char>(file - 'A' + 'a');
    if (file < 'a' || file > 'i' || rank < '0' || rank > '9') return 0;
    return squareAt(12 - (rank - '0'), 4 + (file - 'a'));
}

}  // namespace

std::string moveText(Notation notation, Move move, const Board& board) {
    if (notation == Notation::Iccs) return iccsSquare(moveFrom(move)) + iccsSquare(moveTo(move));
    std::string text = moveNotation(moveFrom(move), moveTo(move), board, 0);
    return text.substr(text.find_first_not_of(' '));
}

MoveReading readMove(std::string_view text, const Board& board, int side) {
    if (text.size() != 4) return {0, "not a move"};
    const int from = iccsSquareAt(text[0], text[1]), to = iccsSquareAt(text[2], text[3]);
    if (from == 0 || to == 0) return {0, "not a move"};
    const Move move = makeMove(from, to);
    if (!isLegalMove(side, board, move)) return {0, "no legal move is named so"};
    return {move, ""};
}

}  // namespace xq
