/*
 * Converts moves to and from UCI text in either rank dialect. Each square is a file letter plus a
 * rank, and the rank is 12 minus the row, plus the dialect's base.
 */
#include "rules/uci_move.h"

namespace xq {

namespace {

int rankBase(UciDialect dialect) {
    return dialect == UciDialect::RanksFromOne ? 1 : 0;
}

void appendSquare(std::string& text, int square, int base) {
    text += static_cast<char>('a' + columnOf(square) - 4);
    // Row 12 gives rank 0 from zero or 1 from one; row 3 gives 9 or 10.
    text += std::to_string(12 - rowOf(square) + base);
}

// Reads one square at `at`, moving `at` past it; 0 when there is none.
int readSquare(std::string_view text, std::size_t& at, int base) {
    if (at >= text.size() || text[at] < 'a' || text[at] > 'i') return 0;
    const int column = 4 + (text[at] - 'a');
    ++at;
    int rank = 0, digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 2) {
        rank = rank * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    // "a01" is no square: only the number 10 takes two digits.
    if (digits == 0 || (digits == 2 && rank < 10)) return 0;
    // With base 1, "a10" gives 9, which is row 3; with base 0, "a10" gives 10 and fails the range
    // test.
    rank -= base;
    if (rank < 0 || rank > 9) return 0;
    return squareAt(12 - rank, column);
}

}  // namespace

std::string uciMoveText(Move move, UciDialect dialect) {
    std::string text;
    appendSquare(text, moveFrom(move), rankBase(dialect));
    appendSquare(text, moveTo(move), rankBase(dialect));
    return text;
}

Move readUciMove(std::string_view text, UciDialect dialect) {
    std::size_t at = 0;
    const int from = readSquare(text, at, rankBase(dialect));
    const int to = readSquare(text, at, rankBase(dialect));
    // Rejects a missing square, trailing text, or a move onto its own square.
    if (from == 0 || to == 0 || at != text.size() || from == to) return 0;
    return makeMove(from, to);
}

}  // namespace xq
