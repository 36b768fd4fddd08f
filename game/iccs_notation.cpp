// ICCS coordinates: files a-i from Red's left (column 4), ranks 0-9 from Red's side (row 12).
// Written "h2e2"; read in either case, with or without a dash between the squares.
#include "game/notation_parts.h"
#include "rules/legality.h"
#include "rules/uci_move.h"

namespace xq::notation {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The square named by a file letter and a rank digit, or 0.
int squareNamed(char file, char rank) {
    file = lower(file);
    if (file < 'a' || file > 'i' || rank < '0' || rank > '9') return 0;
    return squareAt(12 - (rank - '0'), 4 + (file - 'a'));
}

}  // namespace

std::string writeIccs(Move move) {
    return uciMoveText(move, UciDialect::RanksFromZero);
}

std::optional<MoveReading> readIccs(std::string_view text, const Board& board, int side) {
    const bool dashed = text.size() == 5 && text[2] == '-';
    if (text.size() != 4 && !dashed) return std::nullopt;
    const int from = squareNamed(text[0], text[1]);
    const int to = squareNamed(text[text.size() - 2], text[text.size() - 1]);
    if (from == 0 || to == 0) return std::nullopt;
    const Move move = makeMove(from, to);
    if (!isLegalMove(side, board, move)) return MoveReading{0, std::string(NoSuchMove)};
    return MoveReading{move, {}};
}

}  // namespace xq::notation
