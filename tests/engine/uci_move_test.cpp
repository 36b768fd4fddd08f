// Moves in the two dialects of UCI engines.
#include <gtest/gtest.h>

#include "game/move_text.h"
#include "rules/fen.h"
#include "rules/legality.h"
#include "rules/uci_move.h"

namespace xq {
namespace {

struct Written {
    int fromRow, fromColumn, toRow, toColumn;
    const char* ranksFromZero;
    const char* ranksFromOne;
};

// Corners and the middle of both halves; rank 9 is the one that takes two digits from 1.
constexpr Written WrittenMoves[] = {
    {10, 11, 10, 8, "h2e2", "h3e3"},   // Red's Cannon to the middle
    {12, 4, 3, 4, "a0a9", "a1a10"},    // the whole a-file
    {3, 12, 12, 12, "i9i0", "i10i1"},  // the whole i-file, from Black's corner
    {3, 5, 5, 6, "b9c7", "b10c8"},     // Black's Horse out
    {7, 8, 8, 8, "e5e4", "e6e5"},      // across the river
};

TEST(UciMoveText, WritesAndReadsBothDialects) {
    for (const Written& w : WrittenMoves) {
        const Move move =
            makeMove(squareAt(w.fromRow, w.fromColumn), squareAt(w.toRow, w.toColumn));
        EXPECT_EQ(uciMoveText(move, UciDialect::RanksFromZero), w.ranksFromZero);
        EXPECT_EQ(uciMoveText(move, UciDialect::RanksFromOne), w.ranksFromOne);
        EXPECT_EQ(readUciMove(w.ranksFromZero, UciDialect::RanksFromZero), move) << w.ranksFromZero;
        EXPECT_EQ(readUciMove(w.ranksFromOne, UciDialect::RanksFromOne), move) << w.ranksFromOne;
    }
}

// Ranks from 0 are the record's ICCS coordinates, for every legal move of a busy position.
TEST(UciMoveText, RanksFromZeroAgreeWithTheRecordsIccs) {
    const Position position =
        parseFen("r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN1C1N2/9/R1BAKABR1 w").position;
    for (int side : {Red, Black}) {
        MoveList legal;
        generateLegalMoves(side, position.board, legal);
        ASSERT_GT(legal.size(), 10);
        for (Move move : legal) {
            const std::string text = uciMoveText(move, UciDialect::RanksFromZero);
            EXPECT_EQ(text, moveText(Notation::Iccs, move, position.board));
            EXPECT_EQ(
                readUciMove(uciMoveText(move, UciDialect::RanksFromOne), UciDialect::RanksFromOne),
                move);
        }
    }
}

TEST(UciMoveText, RefusesWhatNamesNoPairOfSquares) {
    struct Refused {
        const char* text;
        UciDialect dialect;
    };
    const Refused refused[] = {
        {"", UciDialect::RanksFromZero},      {"h2", UciDialect::RanksFromZero},
        {"h2e2x", UciDialect::RanksFromZero}, {"j0a1", UciDialect::RanksFromZero},
        {"H2E2", UciDialect::RanksFromZero},  {"h2-e2", UciDialect::RanksFromZero},
        {"a10a9", UciDialect::RanksFromZero}, {"a0a10", UciDialect::RanksFromZero},
        {"a0a1", UciDialect::RanksFromOne},   {"a11a1", UciDialect::RanksFromOne},
        {"a01a1", UciDialect::RanksFromOne},  {"e2e2", UciDialect::RanksFromZero},
        {"(none)", UciDialect::RanksFromOne}, {"0000", UciDialect::RanksFromZero},
        {"a1a2a3", UciDialect::RanksFromOne}, {"a100a1", UciDialect::RanksFromOne},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(readUciMove(r.text, r.dialect), 0) << "'" << r.text << "'";
}

}  // namespace
}  // namespace xq
