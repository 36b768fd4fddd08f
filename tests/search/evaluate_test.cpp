/*
 * Checks the static evaluation, read as the evalScore of a fresh engine and counted positively for
 * Red. It covers the totals of the start layouts, a negated score when colours are exchanged, and
 * Engine::moveDelta matching the change of the full score over every legal move of the benchmark
 * positions, captures included.
 */
#include <gtest/gtest.h>

#include "rules/fen.h"
#include "rules/legality.h"
#include "rules/movegen.h"
#include "rules/start_layouts.h"
#include "search/bench_positions.h"
#include "search/engine.h"
#include "tests/search/search_helpers.h"
#include "tests/support/positions.h"

using namespace xq;
using namespace xq::testing;

namespace {

// engineOn sets the board and runs evaluateBoard, so this is the score recomputed over the whole
// board, not one kept up move by move.
int evaluate(const Board& board) {
    return engineOn(board)->evalScore;
}

struct LayoutCase {
    const char* name;
    Board board;
    int expected;
};

TEST(Evaluation, StartLayoutsScoreTheMaterialRedGaveAway) {
    Board withoutLeftHorse = startFull;
    withoutLeftHorse[squareAt(12, 5)] = 0;
    Board withoutRightHorse = startFull;
    withoutRightHorse[squareAt(12, 11)] = 0;
    // Either Red Horse missing costs 85, so the handicap layouts score −85 per Horse removed.
    const LayoutCase cases[] = {
        {"full layout is balanced", startFull, 0},
        {"without the left Horse", withoutLeftHorse, -85},
        {"without the right Horse", withoutRightHorse, -85},
        {"handicap layout of one Horse", startLessOneHorse, -85},
        {"handicap layout of two Horses", startLessTwoHorses, -170},
        {"empty board", Board{}, 0},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(evaluate(c.board), c.expected) << c.name;
}

TEST(Evaluation, EachSideOfTheFullLayoutIsWorth888) {
    Board redOnly{}, blackOnly{};
    // Each square goes to exactly one half; empty squares go to blackOnly as 0 and add nothing.
    for (int s = 0; s < 256; ++s) (isRed(startFull[s]) ? redOnly : blackOnly)[s] = startFull[s];
    EXPECT_EQ(evaluate(redOnly), 888);
    EXPECT_EQ(evaluate(blackOnly), -888);
}

TEST(Evaluation, ExchangingTheColoursNegatesTheScore) {
    for (std::string_view text : benchPositions) {
        const Board board = fen(std::string(text)).board;
        const int score = evaluate(board);
        EXPECT_EQ(evaluate(flipColours(board)), -score) << text;
    }
}

// Every legal move of every benchmark position, for both sides: the full score after the move
// differs from the score before by the move's delta, added for Red and taken away for Black.
TEST(Evaluation, MoveDeltaIsTheChangeOfTheFullScore) {
    int captures = 0;
    for (std::string_view text : benchPositions) {
        const Board board = fen(std::string(text)).board;
        const int before = evaluate(board);
        // Both sides move from the same board whatever its side to move; the generated list is
        // pseudo-legal, so isLegalMove filters it.
        for (int side : {Red, Black}) {
            MoveList list;
            generateMoves(side, board, list);
            for (Move m : list) {
                if (!isLegalMove(side, board, m)) continue;
                const Board after = afterMove(board, m);
                const int moving = board[moveFrom(m)], captured = board[moveTo(m)];
                captures += captured != 0;
                const int delta = Engine::moveDelta(moving, moveFrom(m), moveTo(m), captured);
                EXPECT_EQ(evaluate(after) - before, side == Red ? delta : -delta)
                    << text << " move " << m;
            }
        }
    }
    // captures counts the checked moves that land on an occupied square.
    EXPECT_GT(captures, 20);  // the positions do exercise captures
}

TEST(Evaluation, CaptureDeltaValuesTheCapturedPieceWhereItStood) {
    // A Red Chariot on row 8 column 4 takes a Black Horse on row 5 column 4.
    const int from = squareAt(8, 4), to = squareAt(5, 4);
    // A capture adds the captured piece's table value on the target square to the mover's change
    // from its old square to its new one; with 0 as the captured piece only that change remains.
    EXPECT_EQ(Engine::moveDelta(RedChariot, from, to, BlackHorse),
              pieceSquareValues[RedChariot][to] - pieceSquareValues[RedChariot][from] +
                  pieceSquareValues[BlackHorse][to]);
    EXPECT_EQ(Engine::moveDelta(RedChariot, from, to, 0),
              pieceSquareValues[RedChariot][to] - pieceSquareValues[RedChariot][from]);
}

}  // namespace
